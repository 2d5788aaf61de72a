#!/usr/bin/env bash
# A window when a display is present; otherwise the autoplayer plays a few levels headless.
# Options after the executable pass through (make play ARGS="--dev --seed 4").
set -euo pipefail
exe=$1
shift || true
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$exe" "$@"
fi
defaults=(--headless --autoplay)
# An option may be given once: the default stop applies only when none is passed.
if [[ " $* " != *" --levels "* && " $* " != *" --frames "* ]]; then
  defaults+=(--levels 3)
  echo "No display found: the autoplayer plays three levels headless."
else
  echo "No display found: the autoplayer plays headless."
fi
exec "$exe" "${defaults[@]}" "$@"
