#!/usr/bin/env bash
# Measures the baked sounds as the game will decode them, and prints a line for each.
# usage: check-sounds.sh DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/bake/sound/common.sh"

baked=${1:?usage: check-sounds.sh DIR}
sources=$root/assets/sound
faults=0
total_bytes=0
piece_levels=()

# expect CONDITION COMPLAINT, about the sound $name
expect() {
    holds "$1" && return
    echo "FAIL $name: $2 (wanted $1)"
    faults=$((faults + 1))
}

# check_sound CHANNELS LOUDNESS: what holds for every sound.
check_sound() {
    local channels=$1 loudness=$2 top
    top=$(peak "$file")
    printf '%-24s %6.2f s  loudness %6.1f dB  peak %6.1f dB\n' "$name" "$seconds" "$loudness" "$top"
    expect "$(soxi -r "$file") == $RATE && $(soxi -c "$file") == $channels" 'wrong format'
    expect "$loudness > -35" 'silent'
    expect "$top < -0.5" 'clipped'
    expect "$(peak "$file" trim 0 0.03) > $top - 30" 'starts late'
}

check_ending() {
    expect "$(peak "$file" trim -0.003) < -45" 'cut off while still sounding'
}

# A gap shows as a quiet end. A click shows as a step at the joint that is larger than any
# between the samples around it.
check_loop() {
    expect "$seconds >= 45 && $seconds <= 90" 'wrong length for a loop'
    expect "$(peak "$file" trim -0.03) > -45" 'falls silent before it repeats'

    local side=200 channel joint nearby
    for channel in 1 2; do
        read -r joint nearby < <(
            {
                sox "$file" -t dat - trim "-${side}s" remix $channel
                sox "$file" -t dat - trim 0 "${side}s" remix $channel
            } | awk -v side=$side '
                /^;/ { next }
                {
                    step = $2 > last ? $2 - last : last - $2
                    if (count == side) joint = step
                    else if (count > 0 && step > nearby) nearby = step
                    last = $2
                    count++
                }
                END { print joint, nearby }')
        expect "$joint <= 1.5 * $nearby" 'clicks where it repeats'
    done
}

for score in "$sources"/music/*/*.abc "$sources"/effects/*.sco; do
    name=$(basename "${score%.*}")
    file=$baked/$name.ogg
    if [[ ! -s $file ]]; then
        expect 0 'not baked'
        continue
    fi
    seconds=$(soxi -D "$file")
    total_bytes=$((total_bytes + $(wc -c <"$file")))

    if [[ $score == *.abc ]]; then
        piece_levels+=("$(music_loudness "$file")")
        check_sound 2 "${piece_levels[-1]}"
    else
        check_sound 1 "$(effect_loudness "$file")"
    fi
    if [[ $score == */music/loops/* ]]; then
        check_loop
    else
        check_ending
    fi
done

name='all sound'
mapfile -t piece_levels < <(printf '%s\n' "${piece_levels[@]}" | sort -g)
expect "(${piece_levels[-1]}) - (${piece_levels[0]}) <= 3" 'the pieces differ in loudness'
expect "$total_bytes < 6000000" 'too large'

echo "$total_bytes bytes, $faults faults"
((faults == 0))
