#!/bin/bash
# Starts a program's real window under Xvfb, clicks the button drawn on its first screen and checks
# by screenshots that the screen changed.
#
#   click_first_scene.sh PROBE WORK_DIR PROGRAM [ARGS...]
#
# Exit 0: the click changed the screen. Exit 77 (skipped): Xvfb cannot start here, or the first
# screen shows no button in the theme's primary colours yet. Anything else: a failure.
set -u
probe=$1 work=$2
shift 2
title=$(basename "$1")
mkdir -p "$work"
rm -f "$work"/*.png

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/packages.txt lists it)"
done

xvfb_pid= app_pid=
# Asks a process to stop, then makes it (a window may not heed SIGTERM).
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
cleanup() {
    [ -n "$app_pid" ] && stop "$app_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients, so tests
# running side by side never share one.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    display=$(tr -dc '0-9' <"$work/display")
    [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$display" ] || skip "Xvfb cannot start here: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
# The real X11 back end (test presets select SDL's headless driver), and the leaks that
# libdbus keeps on purpose until exit are not ours.
export SDL_VIDEODRIVER=x11
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy

"$@" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 8 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window titled '$title' appeared: $(tail -n 3 "$work/app.log" | tr '\n' ' ')"

# Screenshots of the root window until the screen has settled (two in a row alike).
settle() {
    local out=$1 previous="$work/settle.png"
    import -window root "$previous" 2>/dev/null
    for _ in $(seq 20); do
        sleep 0.15
        import -window root "$out" 2>/dev/null
        "$probe" changed "$previous" "$out" >/dev/null || return 0
        cp "$out" "$previous"
    done
    return 0
}

# The first frames may take a while on a busy machine: wait (a few seconds at most) for the
# window to show more than a plain fill, then for it to settle.
for _ in $(seq 20); do
    import -window root "$work/before.png" 2>/dev/null && "$probe" drawn "$work/before.png" && break
    sleep 0.15
done
settle "$work/before.png"
# A program may open on a splash before its first screen (the game's takes about 4 s): look for
# the button for up to 12 s.
point=
for _ in $(seq 40); do
    point=$("$probe" find-button "$work/before.png") && break
    point=
    sleep 0.3
    import -window root "$work/before.png" 2>/dev/null
    settle "$work/before.png"
done
[ -n "$point" ] ||
    skip "$title shows no button in the theme's primary colours on its first screen ($work/before.png)"
read -r x y <<<"$point"
# Hover first, so the comparison after the click sees the click's effect, not the hover look. A
# busy machine may still be fading a splash over the first screen, which takes the click: try the
# click a few times, a few seconds apart. The splash may also leave a full-screen ad in front of
# the first screen (its own "Play now" button is drawn in the primary colours and changes
# nothing): after a click that changed nothing, an ad's close button is pressed as a player
# would, and the button is looked for again.
for attempt in 1 2 3 4; do
    if [ "$attempt" -gt 1 ]; then
        import -window root "$work/before.png" 2>/dev/null
        if close=$("$probe" find-button "$work/before.png" danger 2>/dev/null); then
            read -r cx cy <<<"$close"
            xdotool mousemove --sync "$cx" "$cy" click 1
            sleep 1
            import -window root "$work/before.png" 2>/dev/null
            settle "$work/before.png"
        fi
        if found=$("$probe" find-button "$work/before.png"); then read -r x y <<<"$found"; fi
    fi
    xdotool mousemove --sync "$x" "$y"
    settle "$work/hover.png"
    xdotool click 1
    for _ in $(seq 30); do
        sleep 0.1
        import -window root "$work/after.png" 2>/dev/null
        if "$probe" changed "$work/hover.png" "$work/after.png" >"$work/changed.txt"; then
            echo "ok: clicking ($x, $y) changed the screen (attempt $attempt): $(cat "$work/changed.txt")"
            exit 0
        fi
    done
    sleep 2
done
fail "clicking the button at ($x, $y) did not change the screen ($work/hover.png, $work/after.png)"
