#!/usr/bin/env bash
# The committed pictures and icon are exactly what the asset generator draws now.
# Usage: assets_fresh.sh PATH_TO_ASSETGEN ASSETS_DIR
set -euo pipefail
generator=$1
assets=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT

QT_QPA_PLATFORM=offscreen "$generator" "$fresh"
status=0
for folder in pictures icon; do
    while IFS= read -r -d '' file; do
        name=${file#"$fresh/"}
        if ! cmp -s "$file" "$assets/$name"; then
            echo "FAIL: $name differs from a fresh run of the generator (or is not committed)" >&2
            status=1
        fi
    done < <(find "$fresh/$folder" -type f -print0)
    while IFS= read -r -d '' file; do
        name=${file#"$assets/"}
        [ -e "$fresh/$name" ] || { echo "FAIL: $name is committed but not generated" >&2; status=1; }
    done < <(find "$assets/$folder" -type f ! -name '.*' -print0 2>/dev/null)
done
[ "$status" = 0 ] && echo "1 passed, 0 failed"
exit "$status"
