#!/usr/bin/env bash
# Synthesises the game's sound effects and music pieces with sox.
#   assets-src/sound/make-sounds.sh   (from anywhere; writes data/sound and data/music)
# The files are committed, so building or running the game never needs sox.
# Everything is mono 22050 Hz and short, to keep the repository small; the
# mixer converts to the device format when it loads them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
snd="$root/data/sound"
mus="$root/data/music"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$snd" "$mus"

RATE=22050
S=(sox -q -n -r "$RATE" -c 1 -b 16)

# ---- sound effects -------------------------------------------------------
# Logo: a far-away explosion: low filtered noise, quick attack, long tail.
"${S[@]}" "$work/bang.wav" synth 2.2 brownnoise \
  fade q 0.01 2.2 1.9 lowpass 300 gain -n -8 reverb 40 gain -n -3
sox -q "$work/bang.wav" -C 0 "$snd/distantbang.ogg"

# End of turn: a two-note bell chime.
"${S[@]}" "$work/chime1.wav" synth 0.9 sine E5 sine E6 fade 0 0.9 0.85 gain -n -6
"${S[@]}" "$work/chime2.wav" synth 1.2 sine C5 sine C6 fade 0 1.2 1.15 gain -n -6
sox -q -m "$work/chime1.wav" "|sox -q $work/chime2.wav -p pad 0.25 0" "$work/chime.wav"
sox -q "$work/chime.wav" "$work/chime-r.wav" gain -n -8 reverb 30 gain -n -3
sox -q "$work/chime-r.wav" -C 0 "$snd/endturn_2.ogg"

# Button click: a very short filtered tick.
"${S[@]}" "$work/click.wav" synth 0.04 square 1800 gain -12 fade 0 0.04 0.035 highpass 800 gain -n -6
sox -q "$work/click.wav" -C 0 "$snd/click2.ogg"

# Refused action: a low, falling buzz.
"${S[@]}" "$snd/stupidaction.wav" synth 0.35 sawtooth 220:140 fade 0 0.35 0.1 lowpass 1500 gain -n -8

# Error: two short descending beeps.
"${S[@]}" "$work/e1.wav" synth 0.12 square 880 fade 0 0.12 0.02 gain -n -10
"${S[@]}" "$work/e2.wav" synth 0.18 square 660 fade 0 0.18 0.05 gain -n -10
"${S[@]}" "$work/gap.wav" trim 0 0.06
sox -q "$work/e1.wav" "$work/gap.wav" "$work/e2.wav" "$snd/error.wav"

# ---- music ---------------------------------------------------------------
# melody OUT BPM NOTE:BEATS ...  (NOTE "-" is a rest)
# Each note is a plucked string over a soft sine an octave down; the notes
# are joined and a touch of reverb glues them together.
melody() {
  local out="$1" bpm="$2"; shift 2
  local parts=() i=0 n note beats len
  for n in "$@"; do
    note="${n%%:*}"; beats="${n##*:}"
    len=$(awk -v b="$beats" -v t="$bpm" 'BEGIN { printf "%.4f", b * 60 / t }')
    if [ "$note" = "-" ]; then
      "${S[@]}" "$work/n$i.wav" trim 0 "$len"
    else
      "${S[@]}" "$work/n$i.wav" synth "$len" pluck "$note" synth "$len" sine "$note" \
        remix 1 vol 0.6 fade 0.005 "$len" "$(awk -v l="$len" 'BEGIN { printf "%.4f", l * 0.4 }')"
    fi
    parts+=("$work/n$i.wav"); i=$((i + 1))
  done
  sox -q "${parts[@]}" "$work/mel.wav"
  sox -q "$work/mel.wav" "$work/mel-r.wav" gain -n -8 reverb 35 gain -n -4
  sox -q "$work/mel-r.wav" -C 0 "$out"
}

melody "$mus/intro.ogg" 96 C4:1 E4:1 G4:1 C5:2 G4:1 C5:3 -:1
melody "$mus/menu.ogg" 100 \
  G4:1 B4:1 D5:1 B4:1 C5:2 A4:2 F4:1 A4:1 C5:1 A4:1 G4:4 \
  E4:1 G4:1 C5:1 G4:1 A4:2 F4:2 D4:1 F4:1 B4:1 D5:1 C5:4
melody "$mus/gameover.ogg" 70 A4:2 G4:2 F4:2 E4:2 D4:2 C4:4 -:2
melody "$mus/gamewon.ogg" 130 C4:1 E4:1 G4:1 C5:2 G4:1 C5:1 E5:1 G5:4 -:1
melody "$mus/world1.ogg" 110 \
  C4:1 D4:1 E4:1 G4:1 A4:2 G4:2 E4:1 D4:1 C4:1 D4:1 E4:4 \
  G4:1 A4:1 C5:1 A4:1 G4:2 E4:2 D4:1 E4:1 D4:1 C4:1 C4:4
melody "$mus/world2.ogg" 90 \
  A3:2 C4:1 E4:1 A4:2 G4:2 F4:1 E4:1 D4:1 E4:1 C4:4 \
  D4:2 F4:1 A4:1 D5:2 C5:2 B4:1 A4:1 G4:1 B4:1 A4:4
melody "$mus/world3.ogg" 120 \
  E4:1 E4:1 G4:1 E4:1 D4:1 C4:1 D4:2 E4:1 G4:1 A4:1 G4:1 E4:4 \
  C5:1 B4:1 A4:1 G4:1 A4:2 G4:2 E4:1 D4:1 C4:2 C4:4
melody "$mus/world4.ogg" 84 \
  F4:2 A4:1 C5:1 F5:2 E5:2 D5:1 C5:1 A4:1 C5:1 G4:4 \
  B3:2 D4:1 G4:1 B4:2 A4:2 G4:1 F4:1 E4:1 G4:1 F4:4

echo "sounds written to $snd, music to $mus"
