#!/usr/bin/env bash
# Bakes an ABC tune into a seamlessly looping Ogg Vorbis file.
#
#   music.sh <in.abc> <out.ogg>
#
# The tune states its loop in a comment line `%loop-bars N`: the loop is N bars
# of the tune's M: meter at its Q: tempo (the first of each). The render is cut
# to exactly that many samples and whatever rings on past the loop point
# (releases, reverb) is mixed back onto the start, so the end flows into the
# beginning. DC offset is then removed per channel and the level set to the
# music loudness, which sits well below the sound effects.
set -euo pipefail

readonly soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
readonly rate=44100
readonly target_rms_db=-20 # whole-loop RMS
readonly ceiling_db=-1.5   # peak, with room for the encoder's overshoot

fail() { echo "music.sh: $*" >&2; exit 1; }

[[ $# -eq 2 ]] || fail "usage: music.sh <in.abc> <out.ogg>"
in=$1
out=$2
[[ -r $in ]] || fail "cannot read $in"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

field() { sed -n "s/^$1:[[:space:]]*//p" "$in" | head -n 1 | tr -d '[:space:]'; }
bars=$(sed -n 's/^%loop-bars[[:space:]]\{1,\}\([0-9]\{1,\}\).*/\1/p' "$in" | head -n 1)
meter=$(field M)
tempo=$(field Q)
[[ -n $bars ]] || fail "$in: no %loop-bars line"
[[ $meter =~ ^([0-9]+)/([0-9]+)$ ]] || fail "$in: meter must be M:n/d, got '$meter'"
[[ $tempo =~ ^([0-9]+)/([0-9]+)=([0-9]+)$ ]] || fail "$in: tempo must be Q:n/d=bpm, got '$tempo'"

# Loop length in samples: bars x (bar length / beat length) beats at bpm.
loop=$(awk -v b="$bars" -v m="$meter" -v q="$tempo" -v r="$rate" 'BEGIN {
    split(m, mm, "/"); split(q, qq, "[/=]")
    beats = (mm[1] / mm[2]) / (qq[1] / qq[2])
    printf "%d", b * beats * 60 / qq[3] * r + 0.5 }')

# A bar that does not add up would shift the loop point: refuse the tune.
if abc2abc "$in" 2>&1 | grep -q '^%Error'; then
    abc2abc "$in" 2>&1 | grep '^%Error' >&2
    fail "$in: malformed bars"
fi

abc2midi "$in" -o "$tmp/tune.mid" -quiet > "$tmp/abc2midi.log" 2>&1 || true
if grep -qi 'error' "$tmp/abc2midi.log" || [[ ! -s $tmp/tune.mid ]]; then
    cat "$tmp/abc2midi.log" >&2
    fail "$in: abc2midi failed"
fi
fluidsynth -ni -q -T raw -O float -F "$tmp/render.raw" -r "$rate" "$soundfont" "$tmp/tune.mid" > /dev/null
raw=(-t f32 -r "$rate" -c 2)

total=$(sox "${raw[@]}" "$tmp/render.raw" -n stat 2>&1 | awk '/^Samples read/ { print $3 / 2 }')
(( total > loop )) || fail "$in: render ($total samples) ends before the loop point ($loop): check %loop-bars"

# Fold the tail past the loop point back onto the start.
sox -R "${raw[@]}" "$tmp/render.raw" "$tmp/head.wav" trim 0 "${loop}s"
sox -R "${raw[@]}" "$tmp/render.raw" "$tmp/tail.wav" trim "${loop}s"
sox -R -m -v 1 "$tmp/head.wav" -v 1 "$tmp/tail.wav" -e floating-point "$tmp/folded.wav" trim 0 "${loop}s"

# Remove each channel's mean, which leaves the loop's join untouched.
for ch in 1 2; do
    dc=$(sox "$tmp/folded.wav" -n remix "$ch" stats 2>&1 | awk '/^DC offset/ { print -$3 }')
    sox -R "$tmp/folded.wav" -e floating-point "$tmp/ch$ch.wav" remix "$ch" dcshift "$dc"
done
sox -R -M "$tmp/ch1.wav" "$tmp/ch2.wav" -e floating-point "$tmp/level.wav"

level_of() { sox "$tmp/level.wav" -n stats 2>&1 | awk -v k="$1" '$0 ~ "^" k { print $4 }'; }
gain=$(awk -v rms="$(level_of 'RMS lev dB')" -v pk="$(level_of 'Pk lev dB')" \
    -v t="$target_rms_db" -v c="$ceiling_db" \
    'BEGIN { g = t - rms; if (pk + g > c) g = c - pk; printf "%.2f", g }')

sox -R "$tmp/level.wav" -t ogg -C 4 "$tmp/out.ogg" gain "$gain"
mv "$tmp/out.ogg" "$out"
