#!/usr/bin/env bash
# Renders an ABC score to stereo Ogg Vorbis.
# usage: bake-music.sh loop|jingle SCORE DRUM_KIT SOUNDFONT OUTPUT
set -euo pipefail
source "$(dirname "$0")/common.sh"

kind=$1 score=$2 drum_kit=$3 soundfont=$4 output=$5
begin_bake "$score"

readonly LOOP_LOUDNESS=-27
readonly JINGLE_LOUDNESS=-25 # a jingle has no fight to stay under
readonly TICKS_PER_BEAT=480

# Blank lines part the voices for the reader, but would end the tune for abc2midi.
sed -e '/^$/d' -e "/^I:abc-include drum-kit.abh/ { r $drum_kit" -e 'd; }' \
    "$score" >"$work/score.abc"
# abc2midi reports a bar of the wrong length, and most other slips, without failing.
abc2midi "$work/score.abc" -o "$work/score.mid" >"$work/log" 2>&1
! grep -qE 'Error|Warning' "$work/log" || fail 'the score has mistakes' "$work/log"

# Every voice's track must end on the same beat; the first track holds only the tempo.
mftext "$work/score.mid" >"$work/events"
beats=$(awk -F'[= ]' -v beat=$TICKS_PER_BEAT \
    '/end of track/ && tracks++ { print int($2 / beat + 0.5) }' "$work/events" | uniq | xargs)
[[ $beats =~ ^[0-9]+$ ]] || fail "its voices differ in length: $beats beats"
beat_microseconds=$(sed -n 's/.*Tempo.*=//p' "$work/events" | sort -u)
[[ $beat_microseconds =~ ^[0-9]+$ ]] || fail 'it must keep one tempo'
length=$(((beats * beat_microseconds * RATE + 500000) / 1000000))

fluidsynth -niq -f /dev/null -r $RATE -g 0.4 -O float -T wav -F "$work/band.wav" \
    -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.35 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
    "$soundfont" "$work/score.mid" </dev/null >"$work/log" 2>&1 ||
    fail 'fluidsynth failed' "$work/log"

# Bring the band to a known level, then tidy the low end and compress the peaks.
sox -V1 "$work/band.wav" "$work/master.wav" \
    gain "$(calc "-24 - $(music_loudness "$work/band.wav")")" \
    highpass 35 equalizer 280 1q -1.5 treble +2 5000 \
    compand 0.005,0.15 6:-90,-90,-20,-20,0,-10 0 -20 0.01

if [[ $kind == loop ]]; then
    # What rings on past the last bar line is laid over the first bar.
    sox -V1 "$work/master.wav" "$work/tail.wav" trim "${length}s" reverse fade h 1 reverse
    sox -V1 -m -v 1 "$work/master.wav" -v 1 "$work/tail.wav" "$work/piece.wav" trim 0 "${length}s"
    loudness=$LOOP_LOUDNESS
else
    sox -V1 "$work/master.wav" "$work/piece.wav" fade h 0 "$((length + RATE))s" 1.2
    loudness=$JINGLE_LOUDNESS
fi

encode "$work/piece.wav" "$(calc "$loudness - $(music_loudness "$work/piece.wav")")" 3.5 "$output"
