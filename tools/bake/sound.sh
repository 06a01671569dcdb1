#!/usr/bin/env bash
# Bakes one sound effect into an Ogg Vorbis file.
#
#   sound.sh <in.abc|in.sfx> <out.ogg>
#
# An .abc source is a short tonal jingle, rendered through the General MIDI
# soundfont. Comment lines `%level DB` and `%length SECONDS` work as the
# recipe directives of the same name.
#
# An .sfx source is a recipe of sox arguments, one directive per line:
#
#   # a comment; blank lines are ignored
#   level DB                 loudness target (default -13, see below)
#   length SECONDS           cut a longer sound there, fading out over 0.1 s
#   layer START EFFECT...    a mono layer made from silence by the sox effect
#                            chain EFFECT... (usually beginning with synth),
#                            starting START seconds into the sound
#   post EFFECT...           an effect chain applied to the mix of all layers;
#                            several post lines run in order
#
# Layers are mixed with equal weights (sox -m), so their relative levels come
# from the gain or vol effects in their chains. Words are split on blanks and
# never expanded by the shell.
#
# Either way the result has its leading and trailing silence trimmed (so it
# plays the moment it is asked for), a short fade at the very end, and a gain
# that brings its loudest 50 ms to the target RMS in dB, never letting the
# peak above the ceiling. Effects sit clearly above the music.
set -euo pipefail

readonly soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
readonly rate=44100
readonly default_level_db=-13
readonly ceiling_db=-2 # room for the encoder's overshoot

fail() { echo "sound.sh: $*" >&2; exit 1; }

[[ $# -eq 2 ]] || fail "usage: sound.sh <in.abc|in.sfx> <out.ogg>"
in=$1
out=$2
[[ -r $in ]] || fail "cannot read $in"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
level_db=$default_level_db
length=

# Runs sox, treating a clipped sample as a fault of the source.
sox_checked() {
    local what=$1
    shift
    if ! sox -R "$@" 2> "$tmp/sox.log" || grep -q 'clipped' "$tmp/sox.log"; then
        cat "$tmp/sox.log" >&2
        fail "$in: $what failed or clipped"
    fi
}

# RMS in dB of the loudest 50 ms window, stepped by 10 ms, over all channels.
loudest_50ms() {
    sox "$1" -t dat - | awk -v block=$((rate / 100)) '
        { sub(/\r$/, "") }
        $1 !~ /^;/ {
            s = 0
            for (i = 2; i <= NF; i++) s += $i * $i
            sum += s / (NF - 1)
            if (++k == block) { blocks[n++] = sum; sum = 0; k = 0 }
        }
        END {
            if (k) blocks[n++] = sum
            for (i = 0; i < n; i++) {
                w = 0
                for (j = i; j < i + 5 && j < n; j++) w += blocks[j]
                if (w > top) top = w
            }
            printf "%.2f", (top > 0) ? 10 * log(top / (5 * block)) / log(10) : -200
        }'
}

comment() { sed -n "s/^%$1[[:space:]]\{1,\}\([-0-9.]\{1,\}\).*/\1/p" "$in" | head -n 1; }

render_abc() {
    level_db=$(comment level)
    level_db=${level_db:-$default_level_db}
    length=$(comment length)
    abc2midi "$in" -o "$tmp/tune.mid" -quiet > "$tmp/abc2midi.log" 2>&1 || true
    if grep -qi 'error' "$tmp/abc2midi.log" || [[ ! -s $tmp/tune.mid ]]; then
        cat "$tmp/abc2midi.log" >&2
        fail "$in: abc2midi failed"
    fi
    fluidsynth -ni -q -T raw -O float -F "$tmp/render.raw" -r "$rate" "$soundfont" "$tmp/tune.mid" > /dev/null
    sox -R -t f32 -r "$rate" -c 2 "$tmp/render.raw" -e floating-point "$tmp/raw.wav"
}

render_recipe() {
    local directive rest words chain layers=() posts=() n=0
    while read -r directive rest || [[ -n ${directive:-} ]]; do
        [[ -z ${directive:-} || $directive == \#* ]] && continue
        read -r -a words <<< "${rest:-}"
        case $directive in
            level)
                [[ ${#words[@]} -eq 1 ]] || fail "$in: level takes one value"
                level_db=${words[0]} ;;
            length)
                [[ ${#words[@]} -eq 1 ]] || fail "$in: length takes one value"
                length=${words[0]} ;;
            layer)
                [[ ${#words[@]} -ge 2 ]] || fail "$in: layer needs a start and effects"
                n=$((n + 1))
                sox_checked "layer $n" -n -r "$rate" -c 1 -e floating-point "$tmp/layer$n.wav" \
                    "${words[@]:1}" pad "${words[0]}"
                layers+=("$tmp/layer$n.wav") ;;
            post)
                posts+=("${rest:-}") ;;
            *)
                fail "$in: unknown directive '$directive'" ;;
        esac
    done < "$in"
    (( n > 0 )) || fail "$in: no layer"
    if (( n == 1 )); then
        cp "${layers[0]}" "$tmp/raw.wav"
    else
        sox_checked "mixing" -m "${layers[@]}" -e floating-point "$tmp/raw.wav"
    fi
    local i=0
    for chain in "${posts[@]}"; do
        read -r -a words <<< "$chain"
        i=$((i + 1))
        sox_checked "post line $i" "$tmp/raw.wav" -e floating-point "$tmp/post$i.wav" "${words[@]}"
        mv "$tmp/post$i.wav" "$tmp/raw.wav"
    done
}

case $in in
    *.abc) render_abc ;;
    *.sfx) render_recipe ;;
    *) fail "$in: expected an .abc or .sfx source" ;;
esac

# Trim silence at both ends, measured against the sound's own peak.
sox -R "$tmp/raw.wav" -e floating-point "$tmp/cut.wav" norm -6 \
    silence 1 1s -54d reverse silence 1 1s -60d reverse
fade_out=0.005
if [[ -n $length ]] && awk -v l="$length" -v d="$(sox --i -D "$tmp/cut.wav")" 'BEGIN { exit !(d > l) }'; then
    sox -R "$tmp/cut.wav" -e floating-point "$tmp/short.wav" trim 0 "$length"
    mv "$tmp/short.wav" "$tmp/cut.wav"
    fade_out=0.1
fi
sox -R "$tmp/cut.wav" -e floating-point "$tmp/trim.wav" fade t 0 -0 "$fade_out"

peak=$(sox "$tmp/trim.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
gain=$(awk -v rms="$(loudest_50ms "$tmp/trim.wav")" -v pk="$peak" \
    -v t="$level_db" -v c="$ceiling_db" \
    'BEGIN { g = t - rms; if (pk + g > c) g = c - pk; printf "%.2f", g }')

sox -R "$tmp/trim.wav" -t ogg -C 4 "$tmp/out.ogg" gain "$gain"
mv "$tmp/out.ogg" "$out"
