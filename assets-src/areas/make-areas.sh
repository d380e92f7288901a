#!/usr/bin/env bash
# Compiles the layout-area listing into data/interface-area.dat with the
# game's own converter (built as build/apps/gearhold-areas).
#   assets-src/areas/make-areas.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
tool="$build/apps/gearhold-areas"
if [ ! -x "$tool" ]; then
  cmake --build "$build" --target gearhold-areas
fi
"$tool" compile "$root/assets-src/areas/interface-area.txt" "$root/data/interface-area.dat"
echo "data/interface-area.dat written"
