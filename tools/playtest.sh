#!/bin/bash
# Lets the built-in player play every level for a few seeds, side by side, and prints the rounds
# each level took (and the coins left at the end): how the tuning plays, in one table.
#   tools/playtest.sh [levels (15)] [seeds (1 2 3 4)]   after `make build`
# POPFALL and ASSETS pick another executable or assets folder (for trying tuning out of tree).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
popfall=${POPFALL:-$root/build/popfall}
assets=${ASSETS:-$root/assets}
levels=${1:-15}
shift || true
seeds=${*:-1 2 3 4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in $seeds; do
  mkdir -p "$work/$seed"
  "$popfall" --headless --autoplay --levels "$levels" --seed "$seed" --assets "$assets" \
    --data-dir "$work/$seed" --frames 2000000 > "$work/$seed.txt" 2> /dev/null &
done
wait
for seed in $seeds; do
  rounds=$(sed -n 's/.*rounds=\([0-9]*\).*/\1/p' "$work/$seed.txt" | tr '\n' ' ')
  coins=$(sed -n 's/.*coins=\([0-9]*\).*/\1/p' "$work/$seed.txt" | tail -n 1)
  echo "seed $seed: rounds per level: ${rounds}coins left: ${coins:-0}"
done
