#!/bin/bash
# Lets the built-in player play every level for a few seeds, three at a time, and prints the rounds
# each level took (and the coins left at the end, the darts bought in all), then the median of every level over the seeds
# and whether that curve keeps to the rule: never down by more than one round from a level to the
# next, and higher over the last quarter of the levels than over the first.
#   tools/playtest.sh [levels (24)] [seeds (1 2 3 4 5 6 7 8)]   after `make build`
# POPFALL and ASSETS pick another executable or assets folder (for trying tuning out of tree);
# PARALLEL how many seeds play at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
popfall=${POPFALL:-$root/build/popfall}
assets=${ASSETS:-$root/assets}
parallel=${PARALLEL:-3}
levels=${1:-24}
shift || true
seeds=${*:-1 2 3 4 5 6 7 8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export popfall assets levels work
printf '%s\n' $seeds | xargs -P "$parallel" -I{} sh -c \
  'mkdir -p "$work/{}" && "$popfall" --headless --autoplay --levels "$levels" --seed {} --assets "$assets" \
     --data-dir "$work/{}" --frames 4000000 > "$work/{}.txt" 2> /dev/null || true'
for seed in $seeds; do
  rounds=$(sed -n 's/.*rounds=\([0-9]*\).*/\1/p' "$work/$seed.txt" | tr '\n' ' ')
  coins=$(sed -n 's/.*coins=\([0-9]*\).*/\1/p' "$work/$seed.txt" | tail -n 1)
  bought=$(sed -n 's/.*"darts_bought":\([0-9]*\).*/\1/p' "$work/$seed.txt" | awk '{ s += $1 } END { print s + 0 }')
  echo "seed $seed: rounds per level: ${rounds}coins left: ${coins:-0} darts bought: ${bought:-0}"
done
python3 - "$levels" $(for seed in $seeds; do echo "$work/$seed.txt"; done) <<'EOF'
import re, statistics, sys
levels = int(sys.argv[1])
runs = [[int(r) for r in re.findall(r"rounds=(\d+)", open(path).read())] for path in sys.argv[2:]]
if any(len(run) < levels for run in runs):
    print("curve: not every seed won every level")
    sys.exit(1)
medians = [statistics.median(run[i] for run in runs) for i in range(levels)]
print("median: " + " ".join(f"{m:g}" for m in medians))
falls = [i + 1 for i in range(1, levels) if medians[i] < medians[i - 1] - 1]
quarter = max(1, levels // 4)
first, last = statistics.mean(medians[:quarter]), statistics.mean(medians[-quarter:])
print(f"first quarter {first:.2f}, last quarter {last:.2f}; falls by more than a round at levels: "
      + (" ".join(map(str, falls)) or "none"))
sys.exit(0 if not falls and last > first else 1)
EOF
