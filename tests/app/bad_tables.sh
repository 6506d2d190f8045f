#!/bin/sh
# Starts the real program on a copy of the shipped data with one fault and checks that start-up
# stops with a non-zero exit and one message naming the file (and line and field where there is
# one).  Usage: bad_tables.sh CARDGAME SOURCE_DIR CASE
set -u
game=$1
source=$2
case_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$source/data" "$work/data"

expect=""
assets="$work"
case "$case_name" in
  assets_nowhere) assets="$work/nowhere"; expect="nowhere/data does not exist" ;;
  missing_catalogue) rm "$work/data/cards/catalogue.csv"; expect="catalogue.csv: cannot be opened" ;;
  empty_catalogue) : > "$work/data/cards/catalogue.csv"; expect="catalogue.csv: no header row" ;;
  bad_catalogue_row) sed -i '3s/,0,1,11,29,0,1/,9,1,11,29,0,1/' "$work/data/cards/catalogue.csv"
                     expect="catalogue.csv:3: field 'Rarity'" ;;
  bad_ability_row) sed -i '2s/,Shield,/,Shout,/' "$work/data/battle/card_abilities.csv"
                   expect="card_abilities.csv:2: field 'EAbility'" ;;
  bad_level_row) sed -i '3s/Level_Easy/Level_Simple/' "$work/data/minigames/sort_levels.csv"
                 expect="sort_levels.csv:3: field 'eLevelType'" ;;
  bad_tile_match_row) sed -i '3s/,[0-9 ]*$/,999/' "$work/data/minigames/tile_match_levels.csv"
                      expect="tile_match_levels.csv:3: field 'covers'" ;;
  bad_offer_row) sed -i '2s/,item,/,gift,/' "$work/data/home/offers.csv"
                 expect="offers.csv:2: field 'kind'" ;;
  bad_login_row) sed -i '4s/,PackCommon,/,RemoveAd,/' "$work/data/home/daily_login.csv"
                 expect="daily_login.csv:4: field 'reward'" ;;
  bad_quest_row) sed -i '2s/,OpenPack,/,OpenBox,/' "$work/data/home/quests_daily.csv"
                 expect="quests_daily.csv:2: field 'kind'" ;;
  bad_spin_row) sed -i '3s/^Gem,/RemoveAd,/' "$work/data/home/spin_wheel.csv"
                expect="spin_wheel.csv:3: field 'type'" ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

output=$(CARDGAME_ASSETS="$assets" "$game" --headless --frames 5 --data-dir "$work/player" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  echo "start-up went on despite the fault ($case_name):"; echo "$output"; exit 1
fi
case "$output" in
  *"$expect"*) ;;
  *) echo "expected a message with: $expect"; echo "got:"; echo "$output"; exit 1 ;;
esac
if [ -e "$work/player/settings.db" ]; then
  echo "start-up made the player's settings before refusing"; exit 1
fi
echo "ok: $case_name"
