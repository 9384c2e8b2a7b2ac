#!/usr/bin/env bash
# Synthesises the sound effects of the play show with sox into the program folder given:
# tackles, the snap, livelier play, the horn, kicks, crowd cheers, the big cheer and whistles.
# The noise is seeded (sox -R), so every build makes the same files.
set -euo pipefail
out=${1:?usage: make_sounds.sh <program folder>}
mkdir -p "$out"
make() { # file, then sox effects of a 22,050 Hz mono 16-bit sound
  local file=$1
  shift
  sox -R -n -r 22050 -c 1 -b 16 "$out/$file" "$@"
}

# Tackles: a dull thud of low noise, each a little different.
for i in 1 2 3 4 5; do
  make "Tackle$i.wav" synth 0.$((22 + i * 3)) brownnoise lowpass $((260 + i * 60)) \
    fade q 0.005 0.$((22 + i * 3)) 0.18 gain -$((2 + i))
done
# The snap: a short call and the smack of the ball.
make Snap1.wav synth 0.16 pinknoise bandpass 900 400 fade q 0.004 0.16 0.12 gain -4
make Snap2.wav synth 0.22 sine 180:140 pinknoise bandpass 700 500 fade q 0.01 0.22 0.15 gain -6
# Livelier play: the crowd rising, at eight pitches and lengths.
for i in 1 2 3 4 5 6 7 8; do
  make "Play$i.wav" synth 1.$((i + 1)) pinknoise bandpass $((600 + i * 90)) 700 \
    tremolo $((5 + i)) 35 fade q 0.3 1.$((i + 1)) 0.6 gain -$((8 + i % 3))
done
# A horn.
make Effect1.wav synth 0.9 sawtooth 233 sawtooth 294 lowpass 1800 fade q 0.03 0.9 0.25 gain -12
# Kicks: a boot meeting the ball.
for i in 1 2 3 4; do
  make "Kick$i.wav" synth 0.$((12 + i * 2)) sine $((150 - i * 10)):60 \
    fade q 0.002 0.$((12 + i * 2)) 0.1 gain -$((1 + i))
done
# Home crowd cheers, and the big one for a long touchdown.
for i in 1 2 3 4 5; do
  make "Cheer$i.wav" synth 2.$((i * 2)) pinknoise bandpass $((900 + i * 120)) 1400 \
    tremolo $((4 + i)) 45 fade q 0.35 2.$((i * 2)) 0.9 gain -$((7 + i % 2))
done
make BigCheer.wav synth 4.5 pinknoise bandpass 1100 1800 tremolo 7 55 fade q 0.4 4.5 1.5 gain -6
# The referee's whistle: a trilled pea whistle, short, long and doubled.
make Whistle1.wav synth 0.45 sine 2950 sine 3150 tremolo 28 70 fade q 0.01 0.45 0.08 gain -10
make Whistle2.wav synth 0.9 sine 2900 sine 3100 tremolo 31 75 fade q 0.01 0.9 0.12 gain -10
make Whistle3.wav synth 0.3 sine 3000 sine 3200 tremolo 29 70 fade q 0.01 0.3 0.05 pad 0 0.12 repeat 1 gain -10
