#!/bin/sh
# The desktop window (run under Xvfb) stops on a signal as a player's Ctrl+C or `kill` sends it:
# the window closes and cardgame exits 0 within 2 s.
#
#   window_stops_on_signal.sh CARDGAME DATA_DIR [TERM|INT]
#
# Every wait is bounded (the window has 10 s to open), and the game is killed on any failure.
set -u
game=$1
data=$2
sig=${3:-TERM}
rm -rf "$data" && mkdir -p "$data" || exit 1

fail() {
  echo "window_stops_on_signal: $*"
  [ -s "$data/out" ] && sed 's/^/  cardgame: /' "$data/out"
  [ -s "$data/pid" ] && kill -KILL "$(cat "$data/pid")" 2>/dev/null
  exit 1
}

# The subshell writes the exit code once cardgame has ended; `exec` keeps the pid file's pid the game's.
( SDL_AUDIODRIVER=dummy sh -c 'echo $$ >"$1/pid.tmp" && mv "$1/pid.tmp" "$1/pid" && exec "$2" --data-dir "$1"' \
    sh "$data" "$game" >"$data/out" 2>&1
  echo $? >"$data/code" ) &

# Wait (at most 10 s) until the window is on the display.
i=0
until [ -s "$data/pid" ] && xwininfo -name cardgame >/dev/null 2>&1; do
  [ -e "$data/code" ] && fail "cardgame ended before its window opened (exit $(cat "$data/code"))"
  i=$((i + 1))
  [ $i -gt 200 ] && fail "the window did not open within 10 s"
  sleep 0.05
done
pid=$(cat "$data/pid")

kill "-$sig" "$pid" || fail "could not send SIG$sig"
i=0
until [ -s "$data/code" ]; do
  i=$((i + 1))
  [ $i -gt 40 ] && fail "still running 2 s after SIG$sig"
  sleep 0.05
done
code=$(cat "$data/code")
[ "$code" = 0 ] || fail "exit code $code after SIG$sig, want 0"
[ -f "$data/settings.db" ] || fail "no settings database in $data"
[ -e "$data/settings.db-journal" ] && fail "a settings transaction was left open"
echo "window_stops_on_signal: SIG$sig closed the window, exit 0"
exit 0
