#!/usr/bin/env bash
# Renders the system images into data/images/system/.
# icon.png keeps its alpha; the status icons are 24-bit BMPs whose
# background is the colour key (255,0,255), which the game makes transparent.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../../data/images/system"
mkdir -p "$out"
rsvg-convert -w 128 -h 128 "$here/icon.svg" -o "$out/icon.png"
for name in warning error fatalerror; do
  tmp="$(mktemp --suffix=.png)"
  rsvg-convert -w 24 -h 24 "$here/$name.svg" -o "$tmp"
  # Hard edges against the key colour: a half-transparent rim would blend into magenta.
  convert "$tmp" -channel A -threshold 50% +channel -background "#ff00ff" -alpha remove \
    -alpha off -type TrueColor "BMP3:$out/$name.bmp"
  rm -f "$tmp"
done
