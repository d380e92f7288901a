#!/usr/bin/env bash
# Renders the mouse cursors from their SVG sources into data/images/system/.
# The PNG files are committed, so building the game needs no drawing tools.
#   assets-src/cursors/make-cursors.sh   (needs rsvg-convert from librsvg2-bin)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../data/images/system"
mkdir -p "$out"
for name in mouse mouse-input mouse-hyperlink; do
  rsvg-convert -w 32 -h 32 -f png -o "$out/$name.png" "$here/$name.svg"
done
echo "cursors written to data/images/system/"
