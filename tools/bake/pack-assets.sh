#!/bin/sh
# usage: pack-assets.sh PACK FILE...
# Joins the files into one pack, each under its name without folder and extension. See engine/runtime/AssetPack.h.
set -eu
pack=$1
shift
for file; do
    name=${file##*/}
    printf '%s %d\n' "${name%.*}" "$(wc -c <"$file")"
    cat "$file"
done >"$pack.part"
mv "$pack.part" "$pack"
