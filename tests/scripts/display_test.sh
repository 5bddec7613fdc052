#!/usr/bin/env bash
# display_test.sh GAME: a display that does not answer is named, in one line, and nothing else is said.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

status=0
# The system's message bus keeps a buffer when the display fails, which a sanitized build would report as our leak.
said=$(env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=:9731 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" --data-dir "$data" 2>&1) ||
  status=$?
if [[ $status != 1 || $said != 'error: cannot open the display ":9731" named in DISPLAY' ]]; then
  echo "the game ended with $status and said: $said" >&2
  exit 1
fi
