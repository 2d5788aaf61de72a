#!/usr/bin/env bash
# A window when a display is present; otherwise the autoplayer plays a few levels headless.
set -euo pipefail
exe=$1
shift || true
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$exe" "$@"
fi
echo "No display found: the autoplayer plays three levels headless."
exec "$exe" --headless --autoplay --levels 3 "$@"
