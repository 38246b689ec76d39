#!/usr/bin/env bash
# The real game, given an atlas that is missing or is no picture at all, names the file and fails at once, instead of
# keeping its curtain shut for ever.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The damage, and the atlas that it is done to: the curtain's comes first, the intro's next.
for case in "missing atlas_intro.png" "corrupt atlas_loadpage.png"; do
    read -r damage atlas <<<"$case"
    folder=$scratch/$damage
    mkdir -p "$folder/atlas"
    # The game looks for its atlases beside itself.
    cp "$game" "$folder/"
    ln -s "$(dirname "$game")"/atlas/*.png "$folder/atlas/"
    rm "$folder/atlas/$atlas"
    [[ $damage == corrupt ]] && echo "not a picture" >"$folder/atlas/$atlas"

    status=0
    HOME=$folder XDG_DATA_HOME=$folder SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        timeout 60 "$folder/bramblewick" 2>"$folder/errors" || status=$?
    if [[ $status != 1 ]] || ! grep -qF "Cannot load $folder/atlas/$atlas" "$folder/errors"; then
        echo "With a $damage $atlas the game ended with status $status and said:" >&2
        cat "$folder/errors" >&2
        exit 1
    fi
done
