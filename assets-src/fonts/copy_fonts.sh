#!/usr/bin/env bash
# Copies the game's fonts from Debian's font packages into data/fonts/ under the names
# the game asks for, each with its package's copyright file beside it.
# Needs: fonts-open-sans fonts-cantarell fonts-lobster (apt-get install them first).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=data/fonts

copy() {  # copy SOURCE_FILE PACKAGE TARGET_NAME
  local src="$1" pkg="$2" dst="$out/$3"
  mkdir -p "$(dirname "$dst")"
  cp "$src" "$dst"
  cp "/usr/share/doc/$pkg/copyright" "$(dirname "$dst")/LICENSE-$pkg.txt"
  echo "$dst <- $src ($pkg)"
}

copy /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf fonts-open-sans opensans/OpenSans-Regular.ttf
copy /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf    fonts-open-sans opensans/OpenSans-Bold.ttf
copy /usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf   fonts-cantarell cantarell/Cantarell-Bold.otf
# the button font: Cantarell's calm humanist shapes under the name the GUI asks for
copy /usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf fonts-cantarell sansation/Sansation-Regular.ttf
# the big title: Lobster, a bold script, unchanged under the name the menu asks for
copy /usr/share/fonts/opentype/lobster/lobster.otf            fonts-lobster flottflott/Flottflott.ttf
