#!/usr/bin/env bash
# Renders an effect's Csound score to mono Ogg Vorbis, at the loudness that the score names.
# usage: bake-effect.sh SCORE INSTRUMENTS OUTPUT
set -euo pipefail
source "$(dirname "$0")/common.sh"

score=$1 instruments=$2 output=$3
begin_bake "$score"

loudness=$(sed -n 's/^; loudness //p' "$score")
[[ $loudness =~ ^-[0-9.]+$ ]] || fail 'it needs one line such as "; loudness -20"'

# Csound's messages go to a file: it hangs when they go to a pipe that closes.
csound --nodisplays --wave --format=float --nopeaks -+msg_color=0 -o "$work/effect.wav" \
    "$instruments" "$score" </dev/null >"$work/log" 2>&1 || fail 'csound failed' "$work/log"
# A misspelt instrument or a missing field is only a warning to Csound.
! grep -qiE 'not found|p-?fields' "$work/log" || fail 'the score has mistakes' "$work/log"

encode "$work/effect.wav" "$(calc "$loudness - $(effect_loudness "$work/effect.wav")")" 4 "$output"
