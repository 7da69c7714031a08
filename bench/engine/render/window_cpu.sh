#!/usr/bin/env bash
# The window's cost at 60 frames a second under a virtual X display: the game runs for SECONDS
# (default 40) through the loading screen, the menu and a run started by a scripted player, and
# the share of one core its own process used is printed (the X server is not counted).
# Target: at most 25 %. Usage: bench/engine/render/window_cpu.sh [build/release/bin/vorn] [SECONDS]
# Figures (Release, Xvfb, no graphics card, 30 s): SDL's opengl renderer on Mesa's llvmpipe
# 49 to 60 %; the frame drawn off-screen and copied into the window's surface, which the game
# picks when OpenGL is done on the processor, 11 to 16 % (40 s: 15.5 %).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vorn="${1:-$here/../../../build/release/bin/vorn}"
seconds="${2:-40}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a -s "-screen 0 800x1100x24" sh -c '
  "$1" --seconds "$2" --data-dir "$3/data" --input "$4" > "$3/log" 2>&1 &
  pid=$!
  wait $pid
  ' sh "$vorn" "$seconds" "$work" "$here/../../../tests/engine/render/scripts/start_a_run.txt" &
runner=$!
# The game's own process: its CPU ticks once it ends are read from its last stat line.
ticks=0
start=$(date +%s.%N)
while kill -0 $runner 2>/dev/null; do
  pid=$(pgrep -n -f -- "--data-dir $work/data" || true)
  if [ -n "$pid" ] && [ -r "/proc/$pid/stat" ]; then
    t=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo "$ticks")
    ticks=${t:-$ticks}
  fi
  sleep 0.2
done
end=$(date +%s.%N)
hz=$(getconf CLK_TCK)
grep -a "window run" "$work/log" || { echo "the window did not run:"; tail -5 "$work/log"; exit 1; }
grep -a "draws with" "$work/log" || true
# Measured against the game's own running time (the display's start is left out).
awk -v t="$ticks" -v hz="$hz" -v run="$seconds" -v s="$start" -v e="$end" \
  'BEGIN { cpu = t / hz; printf "cpu %.2f s over %d s of running (%.1f s of wall time): %.1f %% of one core\n", cpu, run, e - s, 100 * cpu / run }'
