#!/usr/bin/env python3
"""Writes the shipped levels, assets/levels/level_01.json ... level_NN.json.

Deterministic (each level has its own seeded generator), standard library only. Run from
anywhere: python3 tools/generate_levels.py [output folder, default assets/levels]

World layout of a level: a column about 10 units wide (x from -5 to 5) in the x-y plane at z = 0.
The balloons start just below y = 0 and go down in bands separated by open gaps; the chest sits at the
bottom under a funnel. Every band's top row has a balloon at x = 0, so the board's level height
(a ray straight down from the origin) finds the band the merge grid should hover over.

Each level is harder than the one before: more bands and rows, denser rows, tougher balloons
and a deeper chest. How tough is set by one number per level, the mean health a dart meets falling
down a lane (Params.lane_health): the healths of a layout are scaled to meet it, and of several
layouts the one with the most even lanes is kept. The curve was chosen from autoplay runs over
several seeds (tools/playtest.sh), with the dart and income curves of assets/config/GameConfig.json:
the medians of levels 1 to 10 are one to three and a half rounds, of the later ones one and a half
to four, and no run fills the board. Nothing ever seals the column: side ledges leave the middle
free and the funnel leaves a gap wider than the chest.
"""

import json
import math
import os
import random
import sys

LEVEL_COUNT = 24
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "levels")

HALF_WIDTH = 5.0          # inner half width of the column
BORDER_THICKNESS = 0.5
PLAY_AREA_TOP = 26.0      # above the highest launch jump of a dart
PLAY_AREA_BELOW_CHEST = 7.5
CAMERA_ABOVE_CHEST = 6.0
ROW_SPACING = 2.2
# Below the origin by more than the largest balloon's radius: the level-height ray starts at the
# origin and would pass through a balloon it starts inside.
FIRST_ROW = -2.0
WIDE_ROW = [-3.6, -1.8, 0.0, 1.8, 3.6]
NARROW_ROW = [-2.7, -0.9, 0.9, 2.7]
LEDGE_WIDTH = 2.0
LEDGE_THICKNESS = 0.5
# Walls flatter than this hold darts at rest for ever; the level loader refuses them (docs/LEVELS.md).
MIN_WALL_SLOPE = 35.0
RESTING_FACE_LENGTH = 1.0  # a face shorter than this (a wall's end) holds no dart
LEDGE_ANGLE = 38.0       # a little steeper than the rule, so rounding never brings it under
FUNNEL_WIDTH = 3.0
FUNNEL_ANGLE = 40.0
FUNNEL_ABOVE_CHEST = 3.5
LANE_HALF_WIDTH = 1.0    # a dart with a balloon this close to its lane meets it
LANES = [-4.0 + 0.5 * k for k in range(17)]
LAYOUT_DRAWS = 40
DEPTH_RAMP = 1.0         # the deepest band is this much tougher than the top one, before fitting
MIN_HEALTH, MAX_HEALTH = 1, 11
# How much tougher each level past the twelfth gets. The board is at most eight darts of five
# levels, and it locks (full, no pair to merge, nothing to buy) at four level-5 darts with one each of
# levels 1 to 4, 78 darts bought after the first. The last levels ask for a board short of that (45 to 55
# bought by the end over eight seeds), so no run reaches the lock and money keeps buying darts.
LATE_LANE_HEALTH_STEP = 3.5
# Per-level corrections of the curve, measured: the median rounds of eight autoplay seeds
# (tools/playtest.sh) are aimed at a steady rise. Levels that add no band of their own, or that
# bring a helpful power-up, play easier than their numbers say.
LANE_HEALTH_TRIM = {1: 0.97, 2: 1.16, 3: 0.62, 4: 1.0, 5: 0.95, 6: 0.85, 7: 0.81, 8: 0.9, 9: 1.05,
                    10: 1.02, 11: 0.7, 12: 0.98, 13: 0.95, 14: 1.0, 15: 0.75, 16: 1.0, 17: 1.15,
                    18: 0.7, 19: 0.95, 20: 0.8, 21: 1.14, 22: 1.15, 23: 1.15, 24: 0.65}
# Levels whose most even draw played far off the curve keep another of their draws instead (the
# draw's number): level 18's most even draw had no lane under 120 health and took 9 to 12 rounds
# on every seed; draw 39 has lanes of about 85 and 105. Level 15's most even draw took 2 to 8 rounds
# even with less health than level 14, level 24's 2 to 20; draws 30 and 12 have cheaper ways down,
# weaving from band to band, and take 1 to 2 and 1 to 6. Draws with a still easier lane (3, 17 for
# level 18, 14 for level 20) measured harder, not easier: the health alone does not say how a
# layout plays.
LAYOUT_DRAW = {15: 30, 18: 39, 24: 12}
POWER_UP_KINDS = ["AddDart", "ExtraCurrency", "FireDarts", "RandomReward"]
# Levels 2 to 5 bring one kind each; FireDarts, the strongest, last.
INTRODUCED_POWER_UPS = ["AddDart", "ExtraCurrency", "RandomReward", "FireDarts"]


def r2(value):
    return round(value, 2)


def box(cx, cy, w, h, angle=0.0, depth=1.0):
    record = {"Center": [r2(cx), r2(cy), 0], "Size": [r2(w), r2(h), depth]}
    if angle:
        record["Angle"] = r2(angle)
    return record


class Params:
    """How hard level i (1-based) is."""

    def __init__(self, i, target_health=None):
        self.bands = min(8, 3 + (i - 1) // 2)
        self.rows = min(6, 2 + (i - 1) // 4)            # rows per band
        self.gap = 8.0 + 0.3 * i                        # open fall between bands
        self.balloons = 14 + int(6.5 * (i - 1))
        # Mean health a dart meets falling down one lane: what the darts bought by then can pierce.
        # Quicker at first, while every round buys a good share of the board's power; linear
        # once the board nears its strongest, so no late level is a wall no round gets through.
        self.lane_health = target_health or lane_health_target(i)
        self.hearts = 0 if i < 2 else 1 + i // 5
        self.bombs = 0 if i < 3 else 1 + (i - 3) // 4
        self.ledges = 0 if i < 4 else min(self.bands - 1, (i - 2) // 2)
        self.power_ups = [INTRODUCED_POWER_UPS[i - 2]] if 2 <= i <= 5 else ([] if i < 2 else later_power_ups(i))


def later_power_ups(i):
    """From level 6 on: one FireDarts in every level (a level without one plays far harder than
    its numbers say), then the other kinds in turn."""
    others = [kind for kind in POWER_UP_KINDS if kind != "FireDarts"]
    return ["FireDarts"] + [others[(i + n) % len(others)] for n in range(1 + i // 10)]


def lane_health_target(i):
    """The curve's number for level i, trimmed; never far under the level before's (the level
    as a whole still grows: more balloons, more total health, deeper)."""
    early = 8.0 + 7.0 * (min(i, 12) - 1) + 0.45 * (min(i, 12) - 1) ** 2
    trimmed = (early + LATE_LANE_HEALTH_STEP * max(0, i - 12)) * LANE_HEALTH_TRIM.get(i, 1.0)
    if i == 1:
        return trimmed
    before = lane_health_target(i - 1)
    # The late levels may ease more after a hard one: their lanes are long and a spike there lasts.
    floor = 0.92 if i <= 10 else 0.8
    return min(max(trimmed, floor * before), 1.5 * before + 15.0)


def band_slots(params, band, top):
    """Every balloon slot of one band as (x, y); the first is the top row's middle."""
    slots = []
    for row in range(params.rows):
        y = r2(top - row * ROW_SPACING)
        slots.extend((x, y) for x in (WIDE_ROW if row % 2 == 0 else NARROW_ROW))
    slots.sort(key=lambda s: (s != (0.0, r2(top)),))
    return slots


def rough_health(rng, params, band):
    """Health before fitting: deeper bands are tougher, neighbours differ a little."""
    return 1.0 + DEPTH_RAMP * band / max(1, params.bands - 1) + rng.uniform(-0.3, 0.3)


def fit_health(balloons, target):
    """Scales the rough healths so the mean lane health comes out at the target."""
    rough = [b["Health"] for b in balloons]

    def apply(scale):
        for b, h in zip(balloons, rough):
            b["Health"] = max(MIN_HEALTH, min(MAX_HEALTH, int(round(h * scale))))
        lanes = lane_health({"Balloons": balloons})
        return sum(lanes) / len(lanes)

    low, high = 0.0, float(MAX_HEALTH)
    for _ in range(40):
        middle = (low + high) / 2
        if apply(middle) < target:
            low = middle
        else:
            high = middle
    apply(high)


WALL_EMBED = 0.1          # how far a wall's upper end reaches into its border


def border_wall(side, inner_x, inner_y, angle):
    """A wall rising from (side * inner_x, inner_y) to its border at angle degrees, its upper end
    sunk into the border: a gap there would be a pocket where a falling dart comes to rest."""
    a = math.radians(angle)
    # The upper face's corner, at inner_x + L cos a - (T/2) sin a, lies WALL_EMBED inside the border.
    length = (HALF_WIDTH + WALL_EMBED - inner_x + LEDGE_THICKNESS / 2 * math.sin(a)) / math.cos(a)
    outer_corner = inner_x + length * math.cos(a) + LEDGE_THICKNESS / 2 * math.sin(a)
    if outer_corner > HALF_WIDTH + BORDER_THICKNESS:
        raise SystemExit(f"a wall at {angle} degrees would pass through its border")
    cx = inner_x + length / 2 * math.cos(a)
    cy = inner_y + length / 2 * math.sin(a)
    return box(side * cx, cy, length, LEDGE_THICKNESS, side * angle)


def ledge(side, y):
    """A short wall from one border, sloping down towards the middle; y is where its middle
    would be were it LEDGE_WIDTH long, so its inner end stays where the layout wants it."""
    a = math.radians(LEDGE_ANGLE)
    inner_x = HALF_WIDTH - LEDGE_WIDTH / 2 - LEDGE_WIDTH / 2 * math.cos(a)
    return border_wall(side, inner_x, y - LEDGE_WIDTH / 2 * math.sin(a), LEDGE_ANGLE)


def make_level(i, rng, target_health=None):
    params = Params(i, target_health)
    bombs, power_ups, walls = [], [], []
    band_tops, must, optional = [], [], []
    top = FIRST_ROW
    for band in range(params.bands):
        band_tops.append(r2(top))
        slots = band_slots(params, band, top)
        # The top row keeps its middle balloon: it is what the level height finds.
        must.append((band, slots[0]))
        optional.extend((band, slot) for slot in slots[1:])
        top -= (params.rows - 1) * ROW_SPACING + params.gap
    wanted = params.balloons + params.bombs - len(must)
    if wanted > len(optional):
        raise SystemExit(f"Level {i}: {params.balloons} balloons do not fit in {len(must) + len(optional)} slots")
    chosen = must + sorted(rng.sample(optional, wanted), key=lambda s: (s[0], -s[1][1], s[1][0]))
    balloons = [{"Position": [x, y, 0], "Health": rough_health(rng, params, band), "Heart": False}
                for band, (x, y) in chosen]
    lowest_balloon = min(b["Position"][1] for b in balloons)

    # Bombs take the place of balloons below a band's top row, so they always have neighbours.
    candidates = [b for b in balloons if b["Position"][1] not in band_tops]
    for victim in rng.sample(candidates, min(params.bombs, len(candidates))):
        balloons.remove(victim)
        bombs.append({"Position": victim["Position"]})
    for heart in rng.sample(balloons, min(params.hearts, len(balloons))):
        heart["Heart"] = True

    # Ledges hang just above the next band, clear of its top row and of the grid that hovers over it.
    for n, band_top in enumerate(rng.sample(band_tops[1:], params.ledges)):
        side = -1 if n % 2 == 0 else 1
        walls.append(ledge(side, band_top + 1.7))
        for b in balloons:
            # A balloon under the ledge moves in a step, clear of it.
            if b["Position"][1] == band_top and b["Position"][0] * side > 3:
                b["Position"][1] = r2(band_top - ROW_SPACING / 2)

    # Power-ups float in the middle of the gaps.
    gaps = [t + params.gap / 2 for t in band_tops[1:]] or [band_tops[0] - params.gap]
    for n, kind in enumerate(params.power_ups):
        y = gaps[n % len(gaps)] - (n // len(gaps)) * 1.5
        power_ups.append({"Position": [r2(rng.uniform(-2.5, 2.5)), r2(y), 0], "Kind": kind})

    fit_health(balloons, params.lane_health)

    chest_y = lowest_balloon - params.gap - FUNNEL_ABOVE_CHEST - 2.0
    funnel_y = chest_y + FUNNEL_ABOVE_CHEST
    # The funnel's inner ends stay where a FUNNEL_WIDTH wall would put them.
    funnel_a = math.radians(FUNNEL_ANGLE)
    funnel_inner_x = HALF_WIDTH - FUNNEL_WIDTH / 2 - FUNNEL_WIDTH / 2 * math.cos(funnel_a)
    funnel_inner_y = funnel_y - FUNNEL_WIDTH / 2 * math.sin(funnel_a)
    for side in (-1, 1):
        walls.append(border_wall(side, funnel_inner_x, funnel_inner_y, FUNNEL_ANGLE))

    bottom = chest_y - PLAY_AREA_BELOW_CHEST
    height = PLAY_AREA_TOP - bottom
    centre_y = (PLAY_AREA_TOP + bottom) / 2
    border_x = HALF_WIDTH + BORDER_THICKNESS / 2
    return {
        "Name": f"Level {i}",
        "PlayArea": box(0, centre_y, 2 * (HALF_WIDTH + 1), height, depth=4.0),
        "CameraMinimumHeight": r2(chest_y + CAMERA_ABOVE_CHEST),
        "Walls": walls,
        "Borders": [box(-border_x, centre_y, BORDER_THICKNESS, height), box(border_x, centre_y, BORDER_THICKNESS, height)],
        "Balloons": balloons,
        "Bombs": bombs,
        "PowerUps": power_ups,
        "Chest": {"Position": [0, r2(chest_y), 0]},
    }


def lane_health(level):
    """Health a dart meets falling straight down each lane across the column."""
    return [sum(b["Health"] for b in level["Balloons"] if abs(b["Position"][0] - x) < LANE_HALF_WIDTH) for x in LANES]


def best_level(i, target_health=None):
    """Of several draws, the one whose lanes are the most even: no lane is a free ride and none a
    wall, so how hard a level plays depends little on where the darts happen to fall. The draw is
    chosen by its balloons alone, before their healths are fitted, so a level keeps its layout
    when its curve number is tuned."""
    def unevenness(level):
        counts = [sum(1 for b in level["Balloons"] if abs(b["Position"][0] - x) < LANE_HALF_WIDTH) for x in LANES]
        return max(counts) - min(counts), -min(counts)
    if i in LAYOUT_DRAW:
        return make_level(i, random.Random(7919 * i + LAYOUT_DRAW[i]), target_health)
    draws = [make_level(i, random.Random(7919 * i + k), target_health) for k in range(LAYOUT_DRAWS)]
    return min(draws, key=unevenness)


def total_health(level):
    return sum(b["Health"] for b in level["Balloons"])


def growing_levels():
    """The levels in order, each level's health nudged up where its trim would leave it with
    less in total than the level before."""
    levels = []
    for i in range(1, LEVEL_COUNT + 1):
        target = Params(i).lane_health
        level = best_level(i, target)
        while levels and total_health(level) <= total_health(levels[-1]):
            target *= 1.03
            level = best_level(i, target)
        levels.append(level)
    return levels


def flattest_slope(wall):
    """The flattest slope from horizontal of a wall's faces long enough for a dart to lie on, as
    the level loader measures it."""
    def fold(angle):
        turned = math.fmod(abs(angle), 180.0)
        return min(turned, 180.0 - turned)
    angle = wall.get("Angle", 0.0)
    slopes = [90.0]
    if wall["Size"][0] >= RESTING_FACE_LENGTH:
        slopes.append(fold(angle))
    if wall["Size"][1] >= RESTING_FACE_LENGTH:
        slopes.append(fold(angle + 90.0))
    return min(slopes)


def check_slopes(levels):
    """Every wall keeps to the slope rule, so the loader takes every level."""
    for level in levels:
        for n, wall in enumerate(level["Walls"]):
            if flattest_slope(wall) < MIN_WALL_SLOPE:
                raise SystemExit(f"{level['Name']}: Walls[{n}] slopes at {flattest_slope(wall):.1f} degrees, "
                                 f"flatter than {MIN_WALL_SLOPE}")


def check_growth(levels):
    """Every measure of difficulty grows from one level to the next."""
    def measures(level):
        return (len(level["Balloons"]), sum(b["Health"] for b in level["Balloons"]), -level["Chest"]["Position"][1])
    for previous, current in zip(levels, levels[1:]):
        for name, a, b in zip(("balloons", "total health", "depth"), measures(previous), measures(current)):
            if b <= a:
                raise SystemExit(f"{current['Name']}: {name} {b} does not grow past {a}")


def to_text(level):
    """One field per line and one record per line, so a level reads (and diffs) row by row."""
    def compact(value):
        return json.dumps(value, separators=(", ", ": "))
    lines = []
    for key, value in level.items():
        if isinstance(value, list):
            items = ",\n".join("    " + compact(item) for item in value)
            lines.append(f'  "{key}": [\n{items}\n  ]' if value else f'  "{key}": []')
        else:
            lines.append(f'  "{key}": {compact(value)}')
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else OUT_DIR
    levels = growing_levels()
    check_growth(levels)
    check_slopes(levels)
    os.makedirs(out_dir, exist_ok=True)
    for i, level in enumerate(levels, start=1):
        with open(os.path.join(out_dir, f"level_{i:02d}.json"), "w", encoding="utf-8", newline="\n") as out:
            out.write(to_text(level))
        print(f"{level['Name']}: {len(level['Balloons'])} balloons, {len(level['Bombs'])} bombs, "
              f"{len(level['PowerUps'])} power-ups, chest at {level['Chest']['Position'][1]}")


if __name__ == "__main__":
    main()
