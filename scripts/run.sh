#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIR_BUILD_TESTS=OFF -DIR_BUILD_BENCH=OFF >/dev/null
cmake --build "$here/build" --parallel "$(nproc)" --target zelvo ir_data
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The program is built ($here/build/bin/zelvo), but it needs a graphical session to run:" >&2
  echo "no DISPLAY or WAYLAND_DISPLAY is set. Start it from a desktop session." >&2
  exit 1
fi
exec "$here/build/bin/zelvo"
