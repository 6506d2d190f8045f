#!/bin/sh
# The real program on its data folder and terminal. Usage: data_folder_guards.sh CARDGAME SOURCE_DIR CASE
set -u
game=$1
source=$2
case_name=$3
work=$(mktemp -d)
first=""
cleanup() {
  if [ -n "$first" ]; then kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs the game; its exit status in $status, stdout and stderr in $work/out and $work/err.
run() {
  "$@" >"$work/out" 2>"$work/err"
  status=$?
}
expect_refused() {  # TEXT: a non-zero exit with one line on stderr holding TEXT, and no frame run
  [ "$status" -ne 0 ] || fail "exit 0: $(cat "$work/out" "$work/err")"
  grep -q "ran [0-9]* frames" "$work/out" && fail "frames ran: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line: $(cat "$work/err")"
  grep -qF "$1" "$work/err" || fail "no '$1' in: $(cat "$work/err")"
}

case "$case_name" in
  settings_fifo)
    mkdir "$work/data" && mkfifo "$work/data/settings.db"
    run "$game" --headless --frames 5 --data-dir "$work/data"
    expect_refused "$work/data/settings.db are a FIFO" ;;
  second_copy)
    "$game" --headless --data-dir "$work/data" >"$work/first.out" 2>&1 &
    first=$!
    # The first copy holds the folder once its log file is there.
    tries=0
    until [ -f "$work/data/logs/cardgame.log" ]; do
      tries=$((tries + 1)); [ "$tries" -le 600 ] || fail "the first copy never started: $(cat "$work/first.out")"
      kill -0 "$first" 2>/dev/null || fail "the first copy ended: $(cat "$work/first.out")"
      sleep 0.1
    done
    run "$game" --headless --frames 5 --data-dir "$work/data"
    expect_refused "another copy of the game is using the data folder $work/data" ;;
  not_a_font)
    run "$game" --screenshot "$work/shot.png" --frames 1 --font "$source/README.md" --data-dir "$work/data"
    [ "$status" -ne 0 ] || fail "exit 0"
    grep -q "not a TrueType or OpenType font" "$work/err" || fail "no font line in: $(cat "$work/err")"
    [ ! -e "$work/shot.png" ] || fail "a screenshot was written" ;;
  terminal)
    run "$game" --headless --frames 30 --data-dir "$work/data"
    [ "$status" -eq 0 ] || fail "exit $status: $(cat "$work/err")"
    grep -q '^\[info\]' "$work/err" && fail "information lines on the terminal: $(head -5 "$work/err")"
    grep -q '^\[info\] \[SDK\]' "$work/data/logs/cardgame.log" || fail "no information lines in the log file"
    run env CARDGAME_LOG_INFO=1 "$game" --headless --frames 30 --data-dir "$work/data"
    grep -q '^\[info\] \[SDK\]' "$work/err" || fail "CARDGAME_LOG_INFO=1 shows no information lines"
    run "$game" --headless --frames 30 --log-info --data-dir "$work/data"
    grep -q '^\[info\] \[SDK\]' "$work/err" || fail "--log-info shows no information lines"
    [ "$(ls "$work/data/logs" | wc -l)" -eq 3 ] || fail "not the last three runs kept: $(ls "$work/data/logs")" ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac
echo "ok: $case_name"
