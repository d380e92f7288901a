#!/usr/bin/env bash
# Renders the interface images into data/images/interface/.
# PNG files keep their alpha; the BMP files are 24-bit with the colour key
# (255,0,255) where they are transparent, which the toolkit keys out.
# The rendered files are committed, so building the game needs no drawing tools.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../../data/images/interface"
mkdir -p "$out"
for name in checkbox-bg checkbox-tick title-begin title-mid title-end; do
  rsvg-convert "$here/$name.svg" -o "$out/$name.png"
done
for name in iclose ihelp scrollerarrow-up scrollerarrow-down; do
  tmp="$(mktemp --suffix=.png)"
  rsvg-convert "$here/$name.svg" -o "$tmp"
  # Hard edges against the key colour: a half-transparent rim would blend into magenta.
  convert "$tmp" -channel A -threshold 50% +channel -background "#ff00ff" -alpha remove \
    -alpha off -type TrueColor "BMP3:$out/$name.bmp"
  rm -f "$tmp"
done
echo "interface images written to data/images/interface/"
