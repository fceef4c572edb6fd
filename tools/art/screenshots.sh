#!/usr/bin/env bash
# Renders the pictures of the art for review: every rig in its setup pose and in each animation, the
# worlds, the lobby and splash, the UI kit at its on-screen size and the card set. Needs rsvg-convert.
#   bash tools/art/screenshots.sh [output folder, default build/art-shots]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/art-shots}
mkdir -p "$out"
art=tools/art
for rig in pets/sloth pets/cat pets/unicorn characters/puff characters/puppy ui/egg; do
  name=$(basename "$rig")
  python3 $art/preview_skeleton.py data/art/$rig/skeleton.json --scale 1 -o "$out/${name}.png"
  python3 $art/preview_skeleton.py data/art/$rig/skeleton.json --all --scale 0.4 -o "$out/${name}_animations.png"
done
for a in happy ok wrong eat; do
  python3 $art/preview_skeleton.py data/art/pets/cat/skeleton.json -a $a --frames 6 --scale 0.4 -o "$out/cat_${a}_frames.png"
done
python3 $art/preview_skeleton.py data/art/ui/egg/skeleton.json -a open --frames 6 --scale 0.6 -o "$out/egg_open_frames.png"
for pet in sloth cat unicorn; do python3 $art/mock_hub.py $pet -o "$out/hub_${pet}.png"; done
for w in data/art/worlds/*.svg; do rsvg-convert "$w" -o "$out/world_$(basename "${w%.svg}").png"; done
python3 $art/contact_sheet.py $(ls data/art/ui/*.svg | grep -v -E 'curtain|fade_') minigames/tictactoe/art/*.svg \
  --width 1334 -o "$out/ui_kit.png"
rsvg-convert data/art/ui/curtain.svg -o "$out/ui_curtain.png"
python3 $art/contact_sheet.py data/art/cards/*.svg --cell 110 --width 1334 -o "$out/cards.png"
python3 $art/contact_sheet.py data/art/pets/*/*.svg data/art/characters/*/*.svg --cell 120 --width 1334 -o "$out/parts.png"
echo "pictures in $out"
