#!/bin/bash
# Records the windowed game as a player sees it: the autoplayer plays on a virtual screen (Xvfb)
# at the real-time clock while ffmpeg grabs that screen, so effects can be looked at moving.
#   tools/record-window.sh OUT.mp4 [seed (1)] [levels (4)] [more popfall options]   after `make build`
# Writes OUT.mp4 and OUT.log: the game's debug log (haptics among it), every line stamped with
# the seconds since the recording started, so a moment's frames can be cut out with
#   ffmpeg -ss T -i OUT.mp4 -frames:v 12 -vf "fps=15,scale=270:-1,tile=4x3" sheet.png
# POPFALL picks another executable, DISPLAY_NUM the virtual screen (99), FRAMERATE the grab's (30),
# SIZE the window's (540x960).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: tools/record-window.sh OUT.mp4 [seed] [levels] [popfall options]}
seed=${2:-1}
levels=${3:-4}
shift $(($# < 3 ? $# : 3))
popfall=${POPFALL:-$root/build/popfall}
display=:${DISPLAY_NUM:-99}
framerate=${FRAMERATE:-30}
size=${SIZE:-540x960}
log=${out%.*}.log
data=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

if [ -e "/tmp/.X${display#:}-lock" ]; then
  echo "display $display is taken; set DISPLAY_NUM" >&2
  exit 1
fi
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

ffmpeg -loglevel error -y -f x11grab -framerate "$framerate" -video_size "$size" -i "$display" \
  -c:v libx264 -preset ultrafast -crf 18 -pix_fmt yuv420p "$out" < /dev/null &
ffmpeg_pid=$!
pids+=("$ffmpeg_pid")
start=${EPOCHREALTIME/./}

# Each log line carries the recording's clock, so it names the video's time of what it tells.
stamp() {
  while IFS= read -r line; do
    local ms=$(((${EPOCHREALTIME/./} - start) / 1000))
    printf '%5d.%03d %s\n' $((ms / 1000)) $((ms % 1000)) "$line"
  done
}
DISPLAY=$display "$popfall" --autoplay --seed "$seed" --levels "$levels" --data-dir "$data" \
  --log-level debug "$@" 2>&1 | stamp > "$log" || true

kill -INT "$ffmpeg_pid"
wait "$ffmpeg_pid" 2> /dev/null || true
echo "wrote $out and $log"
