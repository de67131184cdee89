# Shared by the sound bakers and the check of their output.

export LC_ALL=C # numbers pass between sox and awk as text
readonly RATE=44100
readonly PEAK_CEILING=-2 # dBFS; Vorbis overshoots a little on sharp attacks

# Roughly how the ear, and a phone's speaker, weigh the spectrum.
readonly EAR=(highpass 80 treble +4 1500)

# calc EXPRESSION
calc() {
    awk "BEGIN { printf \"%.10g\\n\", ($1) }"
}

# holds CONDITION
holds() {
    awk "BEGIN { exit !($1) }"
}

# measure FIGURE FILE [EFFECT...]: one line of `sox stats`, over all channels; silence is -200 dB.
measure() {
    local figure=$1 file=$2
    shift 2
    sox "$file" -n "$@" stats 2>&1 |
        sed -n "/^$figure/ { s/^$figure *//; s/ .*//; s/-inf/-200/; p; }"
}

# peak FILE [EFFECT...]
peak() {
    measure 'Pk lev dB' "$@"
}

# The weighted level of a whole piece, in dBFS. The filters get 12 dB of headroom.
music_loudness() {
    calc "$(measure 'RMS lev dB' "$1" gain -12 "${EAR[@]}") + 12"
}

# The weighted level of an effect's loudest 50 ms. The padding lets the meter settle first.
effect_loudness() {
    calc "$(measure 'RMS Pk dB' "$1" gain -12 pad 0.5 0.5 "${EAR[@]}") + 12"
}

# encode WAV GAIN_DB QUALITY OGG: refuses a gain that would pass the ceiling.
encode() {
    local wav=$1 gain=$2 quality=$3 ogg=$4 top
    top=$(calc "$(peak "$wav") + $gain")
    holds "$top <= $PEAK_CEILING" ||
        fail "it would peak at $top dBFS, above $PEAK_CEILING: make it quieter or less spiky"
    # -R fixes the stream's serial number, so that the same source gives the same bytes.
    sox -V1 -R "$wav" -C "$quality" --comment '' "$work/out.ogg" gain "$gain"
    mv "$work/out.ogg" "$ogg"
}

# begin_bake SOURCE: makes the scratch folder $work, and names the source for `fail`.
begin_bake() {
    source_name=$1
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}

# fail MESSAGE [LOG]
fail() {
    [[ -z ${2:-} ]] || cat "$2" >&2
    echo "$source_name: $1" >&2
    exit 1
}
