#!/usr/bin/env bash
# make-sounds.sh: synthesises every sound of the game with sox (Debian package `sox`) and writes
# them as Ogg Vorbis files, mono, 22050 Hz, to data/audio/ (or the folder given). The files are
# committed; run this again after changing a sound here. Nothing is sampled or downloaded: every
# sound is made of tones, sweeps, plucked strings and filtered noise below.
#
#     scripts/make-sounds.sh            # rewrite data/audio/*.ogg
#     scripts/make-sounds.sh /tmp/snd   # somewhere else, to listen first
#
# A clip is found by the audio system as data/audio/<clip name>.ogg (platform/sdl/sdl_audio_backend),
# so each file is named exactly as the code and the scenes name the clip. data/audio/README.md
# lists them and who plays them.
set -euo pipefail
export LC_ALL=C
# The same noise on every run, so that making the sounds again changes only what was changed here.
export SOX_OPTS="-R"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../data/audio}"
mkdir -p "$out"
command -v sox >/dev/null || { echo "make-sounds: sox is not installed (apt-get install sox)" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

RATE=22050
# A fresh temporary file name (unique even when called in a subshell, as in "$(t)").
t() { mktemp -p "$tmp" --suffix=.wav; }
calc() { awk "BEGIN { printf \"%.4f\", $* }"; }

# Notes are semitones from A4 (440 Hz), as sox writes them: %0 = A4, %3 = C5, %-9 = C4.
# syn FILE LENGTH SYNTH-ARGS... [-- EFFECTS...]: one mono sound from sox's synth.
syn() {
    local file="$1" len="$2"; shift 2
    local args=() fx=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    fx=("$@")
    sox -q -n -r "$RATE" -c 1 -b 16 "$file" synth "$len" "${args[@]}" "${fx[@]}"
}
# chord FILE LENGTH TYPE NOTE... [-- EFFECTS...]: several tones of one wave type, mixed to mono.
chord() {
    local file="$1" len="$2" type="$3"; shift 3
    local spec=() fx=() count=0
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do spec+=("$type" "$1"); count=$((count + 1)); shift; done
    [ $# -gt 0 ] && shift
    fx=("$@")
    sox -q -n -r "$RATE" -c "$count" -p synth "$len" "${spec[@]}" | sox -q -p -c 1 -b 16 "$file" remix - vol 0.6 "${fx[@]}"
}
# pluck FILE NOTE LENGTH [VOLUME]: a plucked string that dies away.
pluck() { syn "$1" "$3" pluck "$2" -- fade q 0.002 "$3" "$(calc "$3 * 0.8")" vol "${4:-0.8}"; }
# bell FILE NOTE LENGTH [VOLUME]: a struck chime: the note and its octave, decaying.
bell() {
    chord "$1" "$3" sine "$2" "%$(( ${2#%} + 12 ))" "%$(( ${2#%} + 19 ))" -- \
        fade p 0.002 "$3" "$(calc "$3 * 0.95")" vol "${4:-0.9}"
}
# seqn FILE STEP NOTE...: plucked notes STEP seconds apart, each ringing a little past the next.
seqn() {
    local file="$1" step="$2"; shift 2
    local parts=() i=0
    for note in "$@"; do
        local p; p="$(t)"
        pluck "$p" "$note" "$(calc "$step * 2.5")" 0.7
        local d; d="$(t)"
        sox -q "$p" "$d" pad "$(calc "$step * $i")" 0
        parts+=("$d"); i=$((i + 1))
    done
    if [ ${#parts[@]} -eq 1 ]; then cp "${parts[0]}" "$file"; else sox -q -m "${parts[@]}" "$file"; fi
}
# bells FILE STEP NOTE...: the same with chimes.
bells() {
    local file="$1" step="$2"; shift 2
    local parts=() i=0
    for note in "$@"; do
        local p; p="$(t)"
        bell "$p" "$note" "$(calc "$step * 4")" 0.6
        local d; d="$(t)"
        sox -q "$p" "$d" pad "$(calc "$step * $i")" 0
        parts+=("$d"); i=$((i + 1))
    done
    if [ ${#parts[@]} -eq 1 ]; then cp "${parts[0]}" "$file"; else sox -q -m "${parts[@]}" "$file"; fi
}
# noise FILE LENGTH COLOUR [EFFECTS...]: a burst of noise (white, pink, brown) shaped by effects.
noise() { local f="$1" l="$2" c="$3"; shift 3; syn "$f" "$l" "${c}noise" -- vol 0.6 "$@"; }
# mix OUT IN...: plays the inputs together; at OUT DELAY IN: IN delayed by DELAY seconds.
mix() { local o="$1"; shift; if [ $# -eq 1 ]; then cp "$1" "$o"; else sox -q -m "$@" "$o"; fi; }
# fit IN OUT LENGTH: IN cut or lengthened with silence to exactly LENGTH seconds.
fit() { local p; p="$(t)"; sox -q "$1" "$p" pad 0 "$3"; sox -q "$p" "$2" trim 0 "$3"; }
at() { sox -q "$3" "$1" pad "$2" 0; }
# save NAME IN [LOUDNESS]: normalised (peak at LOUDNESS dB, default -3), a short fade at the end,
# encoded to <out>/NAME.ogg.
save() {
    sox -q "$2" -C 3 "$out/$1.ogg" gain -n "${3:--3}" fade q 0 -0 0.01
    echo "  $1.ogg"
}

echo "make-sounds: writing to $out"

# ---- interface -----------------------------------------------------------------------------
a="$(t)"; syn "$a" 0.07 sine %22 -- fade q 0.002 0.07 0.06; b="$(t)"; noise "$b" 0.02 white highpass 3000 fade q 0 0.02 0.018 vol 0.3
c="$(t)"; mix "$c" "$a" "$b"; save ui_click "$c" -6
a="$(t)"; seqn "$a" 0.07 %19 %24; save ui_confirm "$a" -4
a="$(t)"; bells "$a" 0.06 %22 %27; b="$(t)"; noise "$b" 0.05 pink highpass 2500 fade q 0 0.05 0.045 vol 0.4
c="$(t)"; mix "$c" "$a" "$b"; save ui_click_purchase "$c" -4
a="$(t)"; bells "$a" 0.07 %15 %19 %22 %27; save ui_shop_claim "$a" -4
a="$(t)"; noise "$a" 0.28 pink sinc 800-4000 fade h 0.08 0.28 0.18 vol 0.8; save ui_slide_card "$a" -8
a="$(t)"; syn "$a" 0.03 pluck %31 -- fade q 0 0.03 0.025; save ui_gacha_tick "$a" -10
a="$(t)"; bells "$a" 0.08 %10 %15 %19 %22; b="$(t)"; chord "$b" 1.0 triangle %-2 %3 %7 -- fade q 0.02 1.0 0.7 vol 0.5
c="$(t)"; at "$c" 0.3 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save ui_gacha_result "$d" -3
a="$(t)"; syn "$a" 0.14 sine 300:900 -- fade q 0.005 0.14 0.1; save ui_match_appear "$a" -6
a="$(t)"; chord "$a" 0.7 sawtooth %-9 %-5 %-2 %3 -- lowpass 1800 fade q 0.03 0.7 0.45 vol 0.6
b="$(t)"; bells "$b" 0.1 %15 %22; c="$(t)"; mix "$c" "$a" "$b"; save ui_popup_tournament "$c" -4
a="$(t)"; syn "$a" 0.5 sine 300:1200 -- fade q 0.05 0.5 0.2 vol 0.5; b="$(t)"; bells "$b" 0.09 %15 %19 %22 %27
c="$(t)"; at "$c" 0.3 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save ui_unlock_new_mode "$d" -3

# ---- coins and packs -----------------------------------------------------------------------
a="$(t)"; chord "$a" 0.22 sine %26 %31 -- fade p 0.001 0.22 0.2; save coin_collect_appear "$a" -6
a="$(t)"; chord "$a" 0.2 sine %26 %31 -- fade p 0.001 0.2 0.18
b="$(t)"; at "$b" 0.07 "$a"; c="$(t)"; at "$c" 0.14 "$a"; d="$(t)"; mix "$d" "$a" "$b" "$c"; save CoinsAdd "$d" -4
a="$(t)"; noise "$a" 0.12 white bandpass 3000 1000h fade q 0 0.12 0.1 vol 0.5; b="$(t)"; bells "$b" 0.08 %22 %27
c="$(t)"; at "$c" 0.08 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save pack_buy "$d" -3
a="$(t)"; noise "$a" 0.45 pink sinc 400-3000 fade h 0.3 0.45 0.12 vol 0.7; b="$(t)"; syn "$b" 0.12 sine 200:60 -- fade q 0 0.12 0.1
c="$(t)"; at "$c" 0.38 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save pack_open "$d" -3
a="$(t)"; noise "$a" 0.7 pink sinc 400-5000 fade h 0.5 0.7 0.15 vol 0.7; b="$(t)"; bells "$b" 0.07 %15 %19 %22 %27 %31
c="$(t)"; at "$c" 0.55 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save pack_open_special "$d" -3

# ---- cards -----------------------------------------------------------------------------------
# A flip is a short flick of paper; rarer cards add a chime, then a chord.
flick() { noise "$1" 0.09 white highpass 1500 fade q 0.003 0.09 0.08 vol 0.6; }
a="$(t)"; flick "$a"; save card_normal_flip "$a" -6
a="$(t)"; flick "$a"; save card_common_flip "$a" -6
a="$(t)"; flick "$a"; b="$(t)"; bells "$b" 0.06 %19 %24; c="$(t)"; mix "$c" "$a" "$b"; save card_rare_flip "$c" -4
a="$(t)"; flick "$a"; b="$(t)"; bells "$b" 0.06 %15 %19 %22; c="$(t)"; mix "$c" "$a" "$b"; save card_unique_flip "$c" -4
a="$(t)"; flick "$a"; b="$(t)"; bells "$b" 0.06 %10 %15 %19 %22; c="$(t)"; mix "$c" "$a" "$b"; save card_epic_flip "$c" -4
a="$(t)"; flick "$a"; b="$(t)"; chord "$b" 1.2 triangle %3 %7 %10 %15 -- fade q 0.02 1.2 0.9 vol 0.5
c="$(t)"; bells "$c" 0.07 %15 %19 %22 %27; d="$(t)"; mix "$d" "$a" "$b" "$c"; save card_legendary_flip "$d" -3
a="$(t)"; chord "$a" 1.6 triangle %-2 %3 %7 %10 -- tremolo 6 30 fade q 0.3 1.6 1.0 vol 0.6
b="$(t)"; bells "$b" 0.1 %22 %27 %31; c="$(t)"; at "$c" 0.4 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save card_legendary_appear "$d" -3
a="$(t)"; flick "$a"; b="$(t)"; chord "$b" 1.4 triangle %-2 %3 %7 %10 %15 -- fade q 0.02 1.4 1.0 vol 0.5
c="$(t)"; bells "$c" 0.06 %10 %15 %19 %22 %27 %31; d="$(t)"; mix "$d" "$a" "$b" "$c"; save card_ultimate_flip "$d" -3
a="$(t)"; syn "$a" 1.0 sine 150:600 -- fade q 0.3 1.0 0.3 vol 0.4; b="$(t)"; chord "$b" 1.8 triangle %-9 %-2 %3 %7 %10 -- fade q 0.2 1.8 1.2 vol 0.6
c="$(t)"; at "$c" 0.6 "$b"; d="$(t)"; bells "$d" 0.08 %15 %19 %22 %27 %31; e="$(t)"; at "$e" 0.7 "$d"
f="$(t)"; mix "$f" "$a" "$c" "$e"; save card_ultimate_appear "$f" -3
a="$(t)"; chord "$a" 1.2 sine %3 %7 %10 %15 -- tremolo 8 40 fade q 0.15 1.2 0.8 vol 0.6; save card_epic_appear "$a" -4

# ---- spin wheel and gacha --------------------------------------------------------------------
# Ticks that slow down as the wheel comes to rest.
a="$(t)"; syn "$a" 0.025 pluck %27 -- fade q 0 0.025 0.02
parts=(); pos=0
for gap in 0.06 0.06 0.06 0.06 0.065 0.07 0.075 0.08 0.09 0.1 0.11 0.12 0.14 0.16 0.19 0.22 0.26 0.3; do
    p="$(t)"; at "$p" "$pos" "$a"; parts+=("$p"); pos="$(calc "$pos + $gap")"
done
b="$(t)"; mix "$b" "${parts[@]}"; save spin_wheel "$b" -6
a="$(t)"; seqn "$a" 0.1 %10 %15 %19; save spin_wheel_prize_normal "$a" -4
a="$(t)"; bells "$a" 0.1 %10 %15 %19 %22 %27; b="$(t)"; chord "$b" 1.2 triangle %-2 %3 %7 %10 -- fade q 0.02 1.2 0.9 vol 0.5
c="$(t)"; at "$c" 0.4 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save spin_wheel_prize_special "$d" -3

# ---- battle ----------------------------------------------------------------------------------
# A gong: low partials that ring, and a soft strike.
a="$(t)"; chord "$a" 2.2 sine %-33 %-26 %-21 %-14 -- tremolo 3 20 fade p 0.005 2.2 2.1 vol 0.8
b="$(t)"; noise "$b" 0.2 brown lowpass 600 fade q 0 0.2 0.18; c="$(t)"; mix "$c" "$a" "$b"; save battle_start_announcer "$c" -3
a="$(t)"; bells "$a" 0.12 %10 %15; save battle_your_turn "$a" -4
a="$(t)"; bells "$a" 0.12 %10 %3; save battle_opponent_turn "$a" -5
a="$(t)"; noise "$a" 0.2 pink sinc 500-3000 fade h 0.12 0.2 0.06 vol 0.6; b="$(t)"; syn "$b" 0.1 sine 500:200 -- fade q 0 0.1 0.08
c="$(t)"; at "$c" 0.15 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save battle_card_appear "$d" -4
a="$(t)"; noise "$a" 0.06 pink lowpass 2500 fade q 0 0.06 0.05; save card_arrange "$a" -8
a="$(t)"; syn "$a" 0.09 sine %15:%22 -- fade q 0.003 0.09 0.07; save battle_card_select "$a" -6
# Hits: a thump falling in pitch under a burst of noise.
hit() {  # FILE LOW-HZ NOISE-CUTOFF
    local th; th="$(t)"; syn "$th" 0.22 sine "$(calc "$2 * 3")":"$2" -- fade q 0 0.22 0.2
    local nz; nz="$(t)"; noise "$nz" 0.12 white lowpass "$3" fade q 0 0.12 0.11 vol 0.6
    mix "$1" "$th" "$nz"
}
a="$(t)"; hit "$a" 55 3500; save battle_card_attack "$a" -2
a="$(t)"; hit "$a" 70 2500; save battle_card_counterattack "$a" -3
# Creature voices: a buzzing throat through a vowel-like band, rising then falling.
voice() {  # FILE PITCH-HZ FORMANT-HZ
    syn "$1" 0.35 sawtooth "$2":"$(calc "$2 * 0.7")" -- bandpass "$3" 400h tremolo 18 30 fade q 0.02 0.35 0.2
}
a="$(t)"; voice "$a" 180 900; save battle_card_voice_attack_1 "$a" -4
a="$(t)"; voice "$a" 130 700; save battle_card_voice_attack_2 "$a" -4
a="$(t)"; voice "$a" 240 1200; save battle_card_voice_attack_3 "$a" -4
a="$(t)"; syn "$a" 0.5 sine %3:%22 -- tremolo 10 40 fade q 0.02 0.5 0.3; b="$(t)"; bells "$b" 0.08 %19 %27
c="$(t)"; at "$c" 0.3 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save battle_card_buff_single "$d" -4
a="$(t)"; chord "$a" 0.9 sine %3:%22 %7:%26 %10:%29 -- tremolo 10 40 fade q 0.02 0.9 0.4; b="$(t)"; bells "$b" 0.08 %15 %19 %22 %27
c="$(t)"; at "$c" 0.5 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save battle_card_buff_all "$d" -3
a="$(t)"; syn "$a" 0.5 square %3:%-12 -- vol 0.5 lowpass 1500 tremolo 7 60 fade q 0.02 0.5 0.3; save battle_card_debuff_single "$a" -5
a="$(t)"; chord "$a" 0.9 square %3:%-12 %-2:%-17 -- lowpass 1200 tremolo 6 60 fade q 0.02 0.9 0.5; save battle_card_debuff_all "$a" -4
a="$(t)"; noise "$a" 1.0 brown lowpass 300 tremolo 12 50 fade q 0.1 1.0 0.5; b="$(t)"; voice "$b" 90 500
c="$(t)"; at "$c" 0.3 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save battle_card_monster_appear "$d" -2
a="$(t)"; bells "$a" 0.13 %3 %7 %10 %15; b="$(t)"; chord "$b" 1.5 triangle %-9 %-5 %-2 %3 -- fade q 0.02 1.5 1.1 vol 0.5
c="$(t)"; at "$c" 0.52 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save battle_win "$d" -3
a="$(t)"; seqn "$a" 0.22 %3 %-2 %-6 %-9; b="$(t)"; chord "$b" 1.3 triangle %-21 %-18 %-14 -- fade q 0.05 1.3 1.0 vol 0.5
c="$(t)"; at "$c" 0.66 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save battle_lose "$d" -4

# Each card class has its melee and ranged attacks, its impact and its show-up, told apart by
# pitch (the class's note) and by the noise colour of its element.
classes=(Metal Water Wood Fire Earth Neutral Electro Water2 Natural Fushion Earth2 Dark)
notes=(0 -5 -7 3 -12 -2 7 -3 -9 5 -14 -17)
colours=(white pink brown white brown pink white pink brown white brown brown)
for i in "${!classes[@]}"; do
    cls="${classes[$i]}"; note="${notes[$i]}"; col="${colours[$i]}"
    hz="$(calc "440 * 2 ^ ($note / 12)")"
    a="$(t)"; hit "$a" "$(calc "$hz / 6")" "$(calc "$hz * 4")"; save "battle_class_${cls}_melee" "$a" -3
    a="$(t)"; noise "$a" 0.3 "$col" sinc "$(calc "$hz / 2")"-"$(calc "$hz * 6")" fade h 0.2 0.3 0.08 vol 0.6
    b="$(t)"; syn "$b" 0.3 sine "$(calc "$hz * 2")":"$hz" -- fade q 0.01 0.3 0.2; c="$(t)"; mix "$c" "$a" "$b"
    save "battle_class_${cls}_range" "$c" -4
    a="$(t)"; hit "$a" "$(calc "$hz / 4")" "$(calc "$hz * 3")"; b="$(t)"; pluck "$b" "%$note" 0.3 0.6
    c="$(t)"; mix "$c" "$a" "$b"; save "battle_class_${cls}_impact" "$c" -3
    a="$(t)"; chord "$a" 1.0 triangle "%$((note - 12))" "%$((note - 5))" "%$note" -- tremolo 5 30 fade q 0.2 1.0 0.6 vol 0.6
    b="$(t)"; noise "$b" 0.8 "$col" lowpass "$(calc "$hz * 2")" fade q 0.2 0.8 0.5 vol 0.5; c="$(t)"; mix "$c" "$a" "$b"
    save "battle_class_${cls}_showup" "$c" -4
done

# ---- mini-games ------------------------------------------------------------------------------
a="$(t)"; seqn "$a" 0.09 %3 %7 %10 %15; save minigame_start "$a" -4
a="$(t)"; bells "$a" 0.1 %3 %7 %10 %15 %19; save minigame_win "$a" -3
a="$(t)"; bells "$a" 0.05 %27 %31 %34; save minigame_star "$a" -5
a="$(t)"; bells "$a" 0.07 %15 %22 %27; b="$(t)"; chord "$b" 0.26 sine %26 %31 -- fade p 0.001 0.26 0.24
c="$(t)"; at "$c" 0.2 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save minigame_reward "$d" -4
# Fireworks: a rising whistle, a bang and crackle.
a="$(t)"; syn "$a" 0.6 sine 600:2400 -- fade q 0.05 0.6 0.1 vol 0.3
b="$(t)"; noise "$b" 0.6 brown lowpass 900 fade p 0 0.6 0.58; c="$(t)"; at "$c" 0.6 "$b"
d="$(t)"; noise "$d" 0.7 white highpass 4000 tremolo 37 90 fade q 0.05 0.7 0.6 vol 0.4; e="$(t)"; at "$e" 0.7 "$d"
f="$(t)"; mix "$f" "$a" "$c" "$e"; save minigame_win_firework "$f" -2
a="$(t)"; noise "$a" 0.05 pink lowpass 2000 fade q 0 0.05 0.045; b="$(t)"; bells "$b" 0.08 %15 %22 %27
c="$(t)"; at "$c" 0.05 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save minigame_jigsaw_complete "$d" -3
a="$(t)"; noise "$a" 0.4 white lowpass 3000 fade p 0 0.4 0.38; b="$(t)"; syn "$b" 0.2 sine 300:80 -- fade q 0 0.2 0.18
c="$(t)"; mix "$c" "$a" "$b"; save minigame_sort_card_explode "$c" -3
a="$(t)"; voice "$a" 100 600; b="$(t)"; noise "$b" 0.5 brown lowpass 250 fade q 0.05 0.5 0.3
c="$(t)"; mix "$c" "$a" "$b"; save minigame_runner_monster_appear "$c" -3
a="$(t)"; syn "$a" 0.3 square %3:%15 -- vol 0.5 lowpass 3000 fade q 0.01 0.3 0.1; b="$(t)"; bells "$b" 0.07 %15 %19 %22 %27
c="$(t)"; at "$c" 0.25 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save minigame_runner_card_level_up "$d" -3
a="$(t)"; seqn "$a" 0.06 %15 %22; save minigame_runner_blue_fence "$a" -4
a="$(t)"; syn "$a" 0.3 square %-5:%-14 -- vol 0.5 lowpass 1200 fade q 0.01 0.3 0.2; save minigame_runner_red_fence "$a" -6
a="$(t)"; bells "$a" 0.05 %22 %27 %31; save minigame_runner_receive_star "$a" -5
a="$(t)"; bells "$a" 0.11 %-2 %3 %7 %10 %15; b="$(t)"; chord "$b" 1.2 sawtooth %-14 %-9 %-5 %-2 -- lowpass 2000 fade q 0.02 1.2 0.8 vol 0.4
c="$(t)"; at "$c" 0.55 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save minigame_runner_finish "$d" -3
a="$(t)"; seqn "$a" 0.28 %3 %-1 %-4; b="$(t)"; chord "$b" 1.4 triangle %-16 %-13 %-9 -- fade q 0.05 1.4 1.1 vol 0.5
c="$(t)"; at "$c" 0.84 "$b"; d="$(t)"; mix "$d" "$a" "$c"; save "Game Over" "$d" -4
# The card games' own clips (scene data of each game).
a="$(t)"; syn "$a" 0.06 sine %10:%17 -- fade q 0.003 0.06 0.05; save minigame_card_pick "$a" -7
a="$(t)"; noise "$a" 0.06 pink lowpass 1800 fade q 0 0.06 0.05; b="$(t)"; syn "$b" 0.08 sine %15 -- fade q 0 0.08 0.07
c="$(t)"; mix "$c" "$a" "$b"; save minigame_card_release_holder "$c" -6
a="$(t)"; noise "$a" 0.07 brown lowpass 900 fade q 0 0.07 0.06; save minigame_card_release_ground "$a" -8
a="$(t)"; syn "$a" 0.16 sine %10:%0 -- fade q 0.005 0.16 0.12; save minigame_card_force_back "$a" -7
a="$(t)"; seqn "$a" 0.05 %10 %17; save minigame_card_combine "$a" -5
a="$(t)"; bells "$a" 0.07 %10 %15 %19 %22; save minigame_card_complete "$a" -4
a="$(t)"; noise "$a" 0.05 pink lowpass 1500 fade q 0 0.05 0.04; parts=()
for d in 0 0.07 0.15 0.21; do p="$(t)"; at "$p" "$d" "$a"; parts+=("$p"); done
b="$(t)"; mix "$b" "${parts[@]}"; save minigame_card_drop "$b" -8
a="$(t)"; flick "$a"; save minigame_card_flip "$a" -6
a="$(t)"; seqn "$a" 0.07 %15 %19 %22; save minigame_pair_success "$a" -4
a="$(t)"; syn "$a" 0.25 triangle %-2:%-7 -- fade q 0.01 0.25 0.15; save minigame_pair_fail "$a" -6
a="$(t)"; noise "$a" 0.12 pink sinc 700-3500 fade h 0.06 0.12 0.05 vol 0.6; save minigame_card_show "$a" -8
a="$(t)"; syn "$a" 0.07 sine %7:%14 -- fade q 0.003 0.07 0.05; save minigame_stack_select "$a" -7
a="$(t)"; syn "$a" 0.08 sine %14:%7 -- fade q 0.003 0.08 0.06; save minigame_stack_down "$a" -7
a="$(t)"; noise "$a" 0.18 pink sinc 900-4000 fade h 0.08 0.18 0.09 vol 0.6; save minigame_card_transfer "$a" -8
a="$(t)"; noise "$a" 0.25 white lowpass 2500 fade p 0 0.25 0.24; b="$(t)"; bells "$b" 0.05 %22 %27
c="$(t)"; mix "$c" "$a" "$b"; save minigame_card_break "$c" -4
a="$(t)"; bells "$a" 0.06 %15 %19 %22; save minigame_match_complete "$a" -5
a="$(t)"; voice "$a" 220 1100; save runner_attack_1 "$a" -5
a="$(t)"; voice "$a" 160 800; save runner_attack_2 "$a" -5
a="$(t)"; hit "$a" 80 3000; save runner_attack_3 "$a" -4

# ---- music -----------------------------------------------------------------------------------
# Each loop: eight bars of four beats over a chord progression: a soft pad, a bass on beats one
# and three, plucked arpeggios, and (battle, mini-games) light drums. Bars are made exactly one
# bar long, so the loop repeats without a seam.
bar_of() {  # FILE BEAT ROOT-SEMITONE MINOR(0/1) DRUMS(0/1/2) ARP-STYLE(0/1)
    local file="$1" beat="$2" root="$3" minor="$4" drums="$5" style="$6"
    local bar; bar="$(calc "$beat * 4")"
    local third=$((root + 4 - minor)) fifth=$((root + 7))
    local pad; pad="$(t)"
    chord "$pad" "$bar" triangle "%$root" "%$third" "%$fifth" -- lowpass 1500 fade q "$(calc "$beat * 0.5")" "$bar" "$(calc "$beat * 0.6")" vol 0.35
    local layers=("$pad")
    local b1; b1="$(t)"; syn "$b1" "$(calc "$beat * 1.8")" sine "%$((root - 24))" -- fade q 0.01 "$(calc "$beat * 1.8")" "$(calc "$beat * 1.2")" vol 0.7
    local b1p; b1p="$(t)"; sox -q "$b1" "$b1p" pad 0 "$(calc "$beat * 0.2")"
    local bass; bass="$(t)"; sox -q "$b1p" "$b1p" "$bass"
    layers+=("$bass")
    local arp=() k=0 tones
    if [ "$style" = 1 ]; then tones=("$root" "$fifth" "$((third + 12))" "$fifth" "$((root + 12))" "$fifth" "$((third + 12))" "$fifth")
    else tones=("$root" "$third" "$fifth" "$((root + 12))" "$((third + 12))" "$fifth" "$third" "$fifth"); fi
    local half; half="$(calc "$beat / 2")"
    for s in "${tones[@]}"; do
        local p; p="$(t)"; pluck "$p" "%$((s + 12))" "$(calc "$beat * 1.5")" 0.45
        local d; d="$(t)"; sox -q "$p" "$d" pad "$(calc "$half * $k")" 0
        arp+=("$d"); k=$((k + 1))
    done
    local am; am="$(t)"; sox -q -m "${arp[@]}" "$am"
    local arps; arps="$(t)"; fit "$am" "$arps" "$bar"
    layers+=("$arps")
    if [ "$drums" -ge 1 ]; then
        local kick; kick="$(t)"; syn "$kick" 0.14 sine 110:40 -- fade q 0 0.14 0.12 vol 0.9
        local hat; hat="$(t)"; noise "$hat" 0.03 white highpass 6000 fade q 0 0.03 0.028 vol 0.25
        local snare; snare="$(t)"; noise "$snare" 0.12 white bandpass 1800 900h fade q 0 0.12 0.11 vol 0.5
        local hits=() e
        for e in 0 2; do local q; q="$(t)"; at "$q" "$(calc "$beat * $e")" "$kick"; hits+=("$q"); done
        if [ "$drums" -ge 2 ]; then
            for e in 1 3; do local q; q="$(t)"; at "$q" "$(calc "$beat * $e")" "$snare"; hits+=("$q"); done
        fi
        for e in 0 1 2 3 4 5 6 7; do local q; q="$(t)"; at "$q" "$(calc "$half * $e + $half * 0.5")" "$hat"; hits+=("$q"); done
        local dm; dm="$(t)"; sox -q -m "${hits[@]}" "$dm"
        local dr; dr="$(t)"; fit "$dm" "$dr" "$bar"
        layers+=("$dr")
    fi
    local bed; bed="$(t)"; sox -q -m "${layers[@]}" "$bed"
    fit "$bed" "$file" "$bar"
}
song() {  # NAME BEAT DRUMS STYLE ROOT:MINOR...
    local name="$1" beat="$2" drums="$3" style="$4"; shift 4
    local bars=()
    for chordspec in "$@"; do
        local b; b="$(t)"; bar_of "$b" "$beat" "${chordspec%:*}" "${chordspec#*:}" "$drums" "$style"; bars+=("$b")
    done
    local all; all="$(t)"; sox -q "${bars[@]}" "$all"
    local wet; wet="$(t)"; sox -q "$all" "$wet" lowpass 6000 reverb 30 50 60
    save "$name" "$wet" -4
}
# Main: calm, C major, I V vi IV twice (the second time ending on V to lead back).
song music_main 0.62 0 0 -9:0 -2:0 0:1 -4:0 -9:0 -2:0 -4:0 -2:0
# Battle: A minor, driving, with drums: i VI III VII.
song music_battle 0.44 2 1 -12:1 -16:0 -9:0 -14:0 -12:1 -16:0 -14:0 -17:0
# Mini-games: bouncy, F major with a light kick and hats.
song music_minigame 0.5 1 1 -4:0 -11:0 -2:0 -4:0 -4:0 -7:1 -2:0 -4:0

total="$(du -ck "$out"/*.ogg | tail -1 | cut -f1)"
echo "make-sounds: $(ls "$out"/*.ogg | wc -l) files, ${total} KB"
