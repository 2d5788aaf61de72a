#!/usr/bin/env python3
"""Writes the game's SVG art under assets/art/.

Deterministic, standard library only. The shapes keep to what SDL2_image's SVG loader draws:
paths, basic shapes, fills, strokes, linear and radial gradients and opacity (no filters, masks
or text). Run from anywhere: python3 tools/generate_art.py
"""

import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")

# Balloon colours by health 1..11: bright at the bottom of the range, deep and dark at the top, so a
# tougher balloon reads as tougher at a glance. Every two of them, and each against every palette's
# background, stay apart by a CIEDE2000 distance the health colour test checks. The tuning table
# uses the same colours.
BALLOON_COLOURS = [
    "#0a9be0", "#3ddc5a", "#ffd21f", "#ff8a1a", "#ff4f7b", "#c23cf0",
    "#2f4fe0", "#0c9a8a", "#a8101c", "#6b4a00", "#2a1450",
]


def svg(width, height, body, scale=2):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale}" height="{height * scale}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>\n')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>\n')


def shade(hex_colour, factor):
    """The colour scaled towards black (factor < 1) or white (factor > 1)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(v * factor) for v in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(v + (255 - v) * t) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


# ---- balloons (80 x 100; body centred at 40, 44) ----

BALLOON_BODY = ("M40 4 C62 4 76 22 76 44 C76 64 58 80 44 84 L40 85 L36 84 C22 80 4 64 4 44 "
                "C4 22 18 4 40 4 Z")
KNOT = "M40 83 L33 93 Q40 90 47 93 Z"
HEART_BODY = ("M40 84 C28 74 4 58 4 32 C4 15 16 6 27 6 C34 6 38 10 40 15 C42 10 46 6 53 6 "
              "C64 6 76 15 76 32 C76 58 52 74 40 84 Z")


def balloon(base, bands=0, studs=False, outline=BALLOON_BODY):
    light, dark = shade(base, 1.55), shade(base, 0.62)
    stops = [(0, light, 1), (0.3, shade(base, 1.15), 1), (0.8, base, 1), (1, shade(base, 0.8), 1)]
    body = "<defs>\n" + radial("body", stops, 0.4, 0.34, 0.75) + "</defs>\n"
    # A thick dark outline keeps the balloon readable on a small screen and on any background.
    body += f'<path d="{outline}" fill="url(#body)" stroke="{shade(base, 0.45)}" stroke-width="3.2"/>\n'
    # Tougher balloons wear bands and studs: the shape says "hard" even before the colour does.
    # The heart narrows towards its tip, so its lower band is shorter.
    lower = (6, 74) if outline == BALLOON_BODY else (17, 63)
    band_rows = [(30, 34, 6, 74), (54, 58) + lower][:bands]
    for top, bottom, left, right in band_rows:
        body += (f'<path d="M{left} {top} Q40 {top + 7} {right} {top} L{right + 1} {bottom} Q40 {bottom + 7} '
                 f'{left - 1} {bottom} Z" fill="#ffffff" opacity="0.4"/>\n')
    if studs:
        for x, y in ((22, 45), (40, 48), (58, 45)):
            body += f'<circle cx="{x}" cy="{y}" r="3.2" fill="{light}" opacity="0.9"/>\n'
    body += '<ellipse cx="27" cy="22" rx="9" ry="13" fill="#ffffff" opacity="0.55" transform="rotate(-25 27 22)"/>\n'
    body += '<ellipse cx="23" cy="37" rx="3" ry="4" fill="#ffffff" opacity="0.45"/>\n'
    body += f'<path d="{KNOT}" fill="{dark}"/>\n'
    body += f'<path d="M40 93 Q36 96 40 99" fill="none" stroke="{dark}" stroke-width="1.6" stroke-linecap="round"/>\n'
    return svg(80, 100, body)


def regular_balloon():
    return balloon("#f4f6fa")


def heart_balloon(base="#ff4f8b"):
    return balloon(base, outline=HEART_BODY)


def flash():
    return svg(80, 100, f'<path d="{BALLOON_BODY}" fill="#ffffff"/>\n<path d="{KNOT}" fill="#ffffff"/>\n')


def numbered_balloon(health, outline=BALLOON_BODY):
    base = BALLOON_COLOURS[health - 1]
    bands = 0 if health <= 3 else (1 if health <= 7 else 2)
    return balloon(base, bands, studs=health >= 6, outline=outline)


# ---- darts (160 x 40, pointing along +x; centre line y = 20) ----
# Each level has its own silhouette as well as its own colours, so two levels never read alike at a
# glance, in the grid or in flight: stubby feathers, slim swept fins, broad kites, forked fins,
# crystal wings.

def mirrored(path_points):
    """An upper fin as points above the centre line, and the lower fin mirrored about y = 20."""
    upper = " ".join(f"{x} {y}" for x, y in path_points)
    lower = " ".join(f"{x} {40 - y}" for x, y in path_points)
    return f"M{upper} Z", f"M{lower} Z"


def dart(fin, flight_a, flight_b, barrel, barrel_stops, shaft, point, extra=""):
    """fin: upper fin points; barrel: (left, right, half height); point: tip colour."""
    left, right, half = barrel
    body = "<defs>\n" + linear("barrel", barrel_stops) + linear("point", [(0, "#f2f4f7", 1), (1, point, 1)]) + "</defs>\n"
    upper, lower = mirrored(fin)
    body += f'<path d="{upper}" fill="{flight_a}" stroke="{shade(flight_a, 0.45)}" stroke-width="1.6"/>\n'
    body += f'<path d="{lower}" fill="{flight_b}" stroke="{shade(flight_b, 0.45)}" stroke-width="1.6"/>\n'
    body += f'<rect x="10" y="17" width="{left - 6}" height="6" rx="2" fill="{shaft}" stroke="#1f1f24" stroke-width="0.8"/>\n'
    body += (f'<path d="M{left} {20 - half} L{right} {20 - half + 1} Q{right + 6} 20 {right} {20 + half - 1} '
             f'L{left} {20 + half} Q{left - 4} 20 {left} {20 - half} Z" fill="url(#barrel)" stroke="#1f1f24" stroke-width="1.4"/>\n')
    body += extra
    body += f'<path d="M{right} {20 - 4} L158 20 L{right} {20 + 4} Z" fill="url(#point)" stroke="#4b5563" stroke-width="1"/>\n'
    body += (f'<path d="M{left + 4} {20 - half + 3} L{right - 4} {20 - half + 3.5}" stroke="#ffffff" stroke-width="1.6" '
             f'opacity="0.55" stroke-linecap="round"/>\n')
    return svg(160, 40, body)


def darts():
    grips = "".join(f'<rect x="{x}" y="14" width="2.2" height="12" fill="#1f1f24" opacity="0.35"/>\n'
                    for x in range(72, 100, 6))
    rings = "".join(f'<rect x="{x}" y="11" width="3" height="18" fill="#3b82f6" opacity="0.8"/>\n'
                    for x in (66, 80, 94))
    neon = ('<rect x="70" y="10.5" width="5" height="19" fill="#39ff88"/>\n'
            '<rect x="84" y="10.5" width="5" height="19" fill="#ffffff"/>\n'
            '<rect x="98" y="10.8" width="5" height="18.4" fill="#39ff88"/>\n')
    facets = ('<path d="M58 9 L82 20 L58 31 Z" fill="#ffffff" opacity="0.4"/>\n'
              '<path d="M82 20 L108 10 L108 30 Z" fill="#ffffff" opacity="0.3"/>\n')
    return {
        # wood: short stubby barrel, small red feather triangles
        1: dart([(20, 8), (46, 8), (56, 18), (26, 18)], "#e8453c", "#c7332b", (66, 104, 7),
                [(0, "#d7a067", 1), (0.5, "#9c6230", 1), (1, "#6b3d18", 1)], "#7a4a22", "#9ca3af", grips),
        # steel: long slim barrel with blue rings, narrow swept fins
        2: dart([(4, 4), (24, 4), (52, 18), (22, 18)], "#3b82f6", "#2563eb", (58, 114, 6),
                [(0, "#f3f4f6", 1), (0.45, "#9ca3af", 1), (1, "#4b5563", 1)], "#374151", "#6b7280", rings),
        # gold: fat gold barrel, broad black and white kites
        3: dart([(4, 1), (30, 1), (54, 18), (14, 18)], "#1f2937", "#f9fafb", (56, 110, 10),
                [(0, "#fff6c2", 1), (0.4, "#f5c542", 1), (1, "#a86b00", 1)], "#111827", "#d4a017"),
        # neon: dark barrel with glowing stripes, forked magenta fins
        4: dart([(2, 0), (16, 6), (26, 0), (54, 18), (10, 18)], "#ff3df2", "#b517ff", (58, 112, 10),
                [(0, "#4b5563", 1), (0.5, "#1f2937", 1), (1, "#0b0f19", 1)], "#39ff88", "#39ff88", neon),
        # crystal: faceted cyan barrel, long crystal wings
        5: dart([(0, 0), (40, 0), (58, 17), (8, 12)], "#c7f9ff", "#7ee8fa", (56, 110, 11),
                [(0, "#e0fbff", 0.95), (0.5, "#5ee0f5", 0.9), (1, "#2a8fbd", 0.95)], "#9be7ff", "#5ee0f5",
                facets),
    }


def dart_glow():
    """A soft halo behind the top levels' darts; the game tints it per level."""
    # Stacked soft ellipses: brighter towards the middle.
    body = "".join(f'<ellipse cx="80" cy="24" rx="{79 * k:.1f}" ry="{23 * k:.1f}" fill="#ffffff" opacity="0.22"/>\n'
                   for k in (1.0, 0.8, 0.6, 0.4))
    return svg(160, 48, body)


# ---- chest (120 x 95) ----

def chest_closed():
    body = "<defs>\n" + linear("wood", [(0, "#c98a4b", 1), (1, "#8a5228", 1)])
    body += linear("lid", [(0, "#dd9d5c", 1), (1, "#a4652f", 1)]) + linear("gold", [(0, "#fff1a8", 1), (1, "#d19b12", 1)])
    body += "</defs>\n"
    body += '<rect x="8" y="44" width="104" height="46" rx="6" fill="url(#wood)" stroke="#5b3416" stroke-width="3"/>\n'
    body += '<path d="M8 46 L8 30 Q60 2 112 30 L112 46 Z" fill="url(#lid)" stroke="#5b3416" stroke-width="3"/>\n'
    for x in (22, 90):
        body += f'<rect x="{x}" y="18" width="9" height="72" fill="url(#gold)" stroke="#8a6208" stroke-width="1.5"/>\n'
    body += '<rect x="6" y="41" width="108" height="7" fill="url(#gold)" stroke="#8a6208" stroke-width="1.5"/>\n'
    body += '<rect x="50" y="38" width="20" height="24" rx="4" fill="url(#gold)" stroke="#8a6208" stroke-width="2"/>\n'
    body += '<circle cx="60" cy="48" r="3.5" fill="#4a3206"/>\n<rect x="58.5" y="49" width="3" height="7" fill="#4a3206"/>\n'
    body += '<path d="M16 56 L104 56" stroke="#5b3416" stroke-width="1.5" opacity="0.5"/>\n'
    body += '<path d="M16 72 L104 72" stroke="#5b3416" stroke-width="1.5" opacity="0.5"/>\n'
    return svg(120, 95, body)


def chest_open():
    body = "<defs>\n" + linear("wood", [(0, "#c98a4b", 1), (1, "#8a5228", 1)])
    body += linear("inside", [(0, "#3b2412", 1), (1, "#6b4220", 1)]) + linear("gold", [(0, "#fff1a8", 1), (1, "#d19b12", 1)])
    body += radial("glow", [(0, "#fff7b0", 0.95), (0.6, "#ffd54a", 0.45), (1, "#ffd54a", 0)])
    body += "</defs>\n"
    body += '<ellipse cx="60" cy="36" rx="58" ry="34" fill="url(#glow)"/>\n'
    # Lid thrown back behind the box.
    body += '<path d="M12 40 L4 10 Q60 -8 116 10 L108 40 Z" fill="url(#inside)" stroke="#5b3416" stroke-width="3"/>\n'
    body += '<path d="M22 40 L17 14 M98 40 L103 14" stroke="#d19b12" stroke-width="6"/>\n'
    body += '<rect x="8" y="44" width="104" height="46" rx="6" fill="url(#wood)" stroke="#5b3416" stroke-width="3"/>\n'
    for cx, cy in ((34, 44), (50, 40), (66, 42), (82, 44), (58, 34), (42, 36), (74, 36)):
        body += f'<ellipse cx="{cx}" cy="{cy}" rx="9" ry="6" fill="url(#gold)" stroke="#a67600" stroke-width="1.2"/>\n'
    for x in (22, 90):
        body += f'<rect x="{x}" y="44" width="9" height="46" fill="url(#gold)" stroke="#8a6208" stroke-width="1.5"/>\n'
    body += '<rect x="6" y="44" width="108" height="7" fill="url(#gold)" stroke="#8a6208" stroke-width="1.5"/>\n'
    body += '<path d="M16 64 L104 64 M16 78 L104 78" stroke="#5b3416" stroke-width="1.5" opacity="0.5"/>\n'
    return svg(120, 95, body)


def chest_lid():
    """The closed chest's lid alone (same 120 x 95 frame), thrown off when the chest opens."""
    body = "<defs>\n" + linear("lid", [(0, "#dd9d5c", 1), (1, "#a4652f", 1)])
    body += linear("gold", [(0, "#fff1a8", 1), (1, "#d19b12", 1)]) + "</defs>\n"
    body += '<path d="M8 46 L8 30 Q60 2 112 30 L112 46 Z" fill="url(#lid)" stroke="#5b3416" stroke-width="3"/>\n'
    for x in (22, 90):
        body += f'<rect x="{x}" y="18" width="9" height="28" fill="url(#gold)" stroke="#8a6208" stroke-width="1.5"/>\n'
    body += '<rect x="6" y="41" width="108" height="7" fill="url(#gold)" stroke="#8a6208" stroke-width="1.5"/>\n'
    return svg(120, 95, body)


def glow():
    """A warm halo with rays, behind the opened chest."""
    body = "<defs>\n" + radial("halo", [(0, "#fffbe0", 1), (0.35, "#ffe066", 0.7), (1, "#ffb400", 0)]) + "</defs>\n"
    body += '<circle cx="64" cy="64" r="63" fill="url(#halo)"/>\n'
    for i in range(12):
        body += (f'<path d="M64 64 L60 4 L68 4 Z" fill="#fff3b0" opacity="0.45" '
                 f'transform="rotate({i * 30} 64 64)"/>\n')
    return svg(128, 128, body, scale=2)


# ---- bomb (100 x 100) ----

def bomb():
    body = "<defs>\n" + radial("shell", [(0, "#6b7280", 1), (0.5, "#1f2937", 1), (1, "#05070b", 1)], 0.36, 0.36, 0.7)
    body += radial("spark", [(0, "#ffffff", 1), (0.35, "#ffe066", 1), (1, "#ff6b00", 0)]) + "</defs>\n"
    body += '<circle cx="46" cy="58" r="36" fill="url(#shell)" stroke="#000000" stroke-width="2"/>\n'
    body += '<rect x="52" y="16" width="20" height="14" rx="3" fill="#4b5563" stroke="#111827" stroke-width="2" transform="rotate(35 62 23)"/>\n'
    body += '<path d="M68 16 Q74 4 86 8" fill="none" stroke="#c8a26b" stroke-width="4" stroke-linecap="round"/>\n'
    body += '<circle cx="87" cy="9" r="10" fill="url(#spark)"/>\n'
    body += '<path d="M87 1 L89 7 L95 9 L89 11 L87 17 L85 11 L79 9 L85 7 Z" fill="#ffffff"/>\n'
    body += '<ellipse cx="32" cy="42" rx="9" ry="6" fill="#ffffff" opacity="0.35" transform="rotate(-35 32 42)"/>\n'
    return svg(100, 100, body)


# ---- power-ups (100 x 100 round badges) ----

def badge(gid, inner, outer, content):
    body = "<defs>\n" + radial(gid, [(0, shade(inner, 1.4), 1), (0.7, inner, 1), (1, outer, 1)], 0.4, 0.35, 0.65)
    body += "</defs>\n"
    body += f'<circle cx="50" cy="50" r="46" fill="url(#{gid})" stroke="#ffffff" stroke-width="5"/>\n'
    body += content
    body += '<path d="M20 36 Q30 14 54 12" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.45" stroke-linecap="round"/>\n'
    return svg(100, 100, body)


def add_dart():
    content = ('<g transform="rotate(-35 50 50)">'
               '<path d="M18 44 L30 44 L38 50 L30 56 L18 56 L24 50 Z" fill="#ffffff"/>'
               '<rect x="30" y="47" width="20" height="6" fill="#ffffff"/>'
               '<path d="M50 44 L70 46 L84 50 L70 54 L50 56 Z" fill="#ffffff"/></g>\n'
               '<rect x="62" y="62" width="26" height="8" rx="3" fill="#ffffff" stroke="#1f7a34" stroke-width="1.5"/>\n'
               '<rect x="71" y="53" width="8" height="26" rx="3" fill="#ffffff" stroke="#1f7a34" stroke-width="1.5"/>\n')
    return badge("bg", "#37c65a", "#1f7a34", content)


def extra_currency():
    coin = ('<ellipse cx="{x}" cy="{y}" rx="20" ry="8" fill="#d19b12" stroke="#8a6208" stroke-width="2"/>'
            '<ellipse cx="{x}" cy="{t}" rx="20" ry="8" fill="#ffe27a" stroke="#8a6208" stroke-width="2"/>\n')
    content = "".join(coin.format(x=x, y=y, t=y - 4) for x, y in ((42, 74), (42, 64), (42, 54)))
    content += ('<circle cx="64" cy="44" r="20" fill="#ffd93b" stroke="#8a6208" stroke-width="3"/>\n'
                '<circle cx="64" cy="44" r="13" fill="none" stroke="#c48a05" stroke-width="2.5"/>\n'
                '<path d="M64 34 L67 41 L74 44 L67 47 L64 54 L61 47 L54 44 L61 41 Z" fill="#fff7c9"/>\n')
    return badge("bg", "#2aa7ff", "#0b5ea8", content)


def fire_darts():
    content = ('<path d="M50 14 C58 30 76 38 72 62 C70 78 60 86 50 86 C38 86 28 78 28 62 C28 50 36 44 38 34 '
               'C44 42 44 50 48 52 C50 40 46 28 50 14 Z" fill="#ffd23b" stroke="#ffffff" stroke-width="3"/>\n'
               '<path d="M50 46 C56 56 62 62 60 72 C58 80 54 82 50 82 C44 82 40 78 40 70 C40 62 46 58 50 46 Z" '
               'fill="#ff6a00"/>\n')
    return badge("bg", "#ff5533", "#a8160b", content)


def random_reward():
    content = ('<rect x="24" y="46" width="52" height="36" rx="3" fill="#ffffff" stroke="#5b21b6" stroke-width="2"/>\n'
               '<rect x="20" y="36" width="60" height="14" rx="3" fill="#f3e8ff" stroke="#5b21b6" stroke-width="2"/>\n'
               '<rect x="45" y="36" width="10" height="46" fill="#ff3d8b"/>\n'
               '<path d="M50 36 C40 20 26 26 34 34 Z M50 36 C60 20 74 26 66 34 Z" fill="#ff3d8b" '
               'stroke="#b0105a" stroke-width="1.5"/>\n')
    return badge("bg", "#a463ff", "#5b21b6", content)


# ---- grid, walls and background (white and grey, tinted in game) ----

def cell():
    body = ('<rect x="3" y="3" width="144" height="86" rx="14" fill="#ffffff" opacity="0.85"/>\n'
            '<rect x="12" y="12" width="126" height="68" rx="10" fill="#e5e7eb" opacity="0.7"/>\n'
            '<rect x="3" y="3" width="144" height="86" rx="14" fill="none" stroke="#ffffff" stroke-width="5"/>\n')
    return svg(150, 92, body)


def grid_background():
    body = "<defs>\n" + linear("panel", [(0, "#3b4a6b", 0.85), (1, "#1e2740", 0.9)]) + "</defs>\n"
    body += ('<rect x="2" y="2" width="676" height="236" rx="26" fill="url(#panel)" stroke="#ffffff" '
             'stroke-width="5" opacity="0.95"/>\n')
    return svg(680, 240, body, scale=1)


def wall():
    # A bar about as long as the ledges it dresses (4:1), bevelled, with two bolts.
    body = "<defs>\n" + linear("face", [(0, "#ffffff", 1), (1, "#c9ced6", 1)]) + "</defs>\n"
    body += '<rect x="0" y="0" width="200" height="50" rx="12" fill="url(#face)"/>\n'
    body += '<rect x="5" y="5" width="190" height="40" rx="9" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.9"/>\n'
    body += '<path d="M8 44 L192 44" fill="none" stroke="#9aa1ac" stroke-width="4" opacity="0.6"/>\n'
    body += '<circle cx="22" cy="25" r="5" fill="#a7adb8"/><circle cx="178" cy="25" r="5" fill="#a7adb8"/>\n'
    return svg(200, 50, body)


def border():
    # A tall rail: stretched along its length, the stripes keep reading as a rail.
    body = "<defs>\n" + linear("rail", [(0, "#9aa1ac", 1), (0.35, "#ffffff", 1), (1, "#b4bac4", 1)], 0, 0, 1, 0)
    body += "</defs>\n"
    body += '<rect x="0" y="0" width="40" height="400" fill="url(#rail)"/>\n'
    body += '<rect x="0" y="0" width="4" height="400" fill="#7b828e"/><rect x="36" y="0" width="4" height="400" fill="#7b828e"/>\n'
    return svg(40, 400, body, scale=1)


def background():
    # A flat face: stacked tiles meet without a seam. The palette tints it.
    body = '<rect x="0" y="0" width="120" height="200" fill="#f2f4f7"/>\n'
    for cx, cy, r, a in ((28, 40, 16, 0.35), (92, 86, 22, 0.3), (40, 150, 26, 0.28), (100, 176, 10, 0.4),
                         (70, 20, 6, 0.45), (12, 110, 8, 0.4)):
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" opacity="{a}"/>\n'
    return svg(120, 200, body)


# ---- particle textures (white or coloured, small) ----

def spark():
    body = "<defs>\n" + radial("glow", [(0, "#ffffff", 1), (0.4, "#ffffff", 0.6), (1, "#ffffff", 0)]) + "</defs>\n"
    body += '<circle cx="32" cy="32" r="30" fill="url(#glow)"/>\n'
    body += '<path d="M32 2 L36 28 L62 32 L36 36 L32 62 L28 36 L2 32 L28 28 Z" fill="#ffffff"/>\n'
    return svg(64, 64, body, scale=1)


def ring():
    """The shock ring of a pop: white, tinted to the balloon's colour."""
    body = "<defs>\n" + radial("rim", [(0, "#ffffff", 0), (0.72, "#ffffff", 0), (0.84, "#ffffff", 1), (1, "#ffffff", 0)])
    body += "</defs>\n"
    body += '<circle cx="64" cy="64" r="63" fill="url(#rim)"/>\n'
    body += '<circle cx="64" cy="64" r="51" fill="none" stroke="#ffffff" stroke-width="7"/>\n'
    return svg(128, 128, body, scale=1)


def shard():
    """A torn scrap of balloon skin: white, tinted to the balloon's colour."""
    body = ('<path d="M8 18 L40 4 L58 26 L34 60 L20 40 Z" fill="#ffffff" stroke="#d9dde3" stroke-width="2"/>\n'
            '<path d="M16 22 L38 12 L44 24" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8"/>\n')
    return svg(64, 64, body, scale=1)


def coin():
    body = "<defs>\n" + linear("face", [(0, "#fff3a0", 1), (1, "#e0a10e", 1)]) + "</defs>\n"
    body += '<circle cx="32" cy="32" r="29" fill="url(#face)" stroke="#9a6a00" stroke-width="3"/>\n'
    body += '<circle cx="32" cy="32" r="20" fill="none" stroke="#c78a00" stroke-width="3"/>\n'
    body += '<path d="M32 18 L35 29 L46 32 L35 35 L32 46 L29 35 L18 32 L29 29 Z" fill="#fff7cc"/>\n'
    return svg(64, 64, body, scale=1)


def confetti():
    body = ('<rect x="6" y="20" width="52" height="24" rx="3" fill="#ffffff"/>\n'
            '<rect x="6" y="20" width="52" height="8" rx="3" fill="#e5e7eb"/>\n')
    return svg(64, 64, body, scale=1)


def smoke():
    body = "<defs>\n" + radial("puff", [(0, "#ffffff", 0.9), (0.6, "#ffffff", 0.5), (1, "#ffffff", 0)]) + "</defs>\n"
    body += '<circle cx="32" cy="32" r="31" fill="url(#puff)"/>\n'
    body += '<circle cx="22" cy="26" r="12" fill="#ffffff" opacity="0.35"/><circle cx="42" cy="38" r="14" fill="#ffffff" opacity="0.3"/>\n'
    return svg(64, 64, body, scale=1)


def joystick_outline():
    body = '<circle cx="64" cy="64" r="60" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5"/>\n'
    return svg(128, 128, body, scale=1)


def joystick_handle():
    body = "<defs>\n" + radial("knob", [(0, "#ffffff", 0.95), (1, "#c9d6ff", 0.85)], fx=0.4, fy=0.35) + "</defs>\n"
    body += '<circle cx="32" cy="32" r="29" fill="url(#knob)" stroke="#5b6ee1" stroke-opacity="0.6" stroke-width="3"/>\n'
    return svg(64, 64, body, scale=1)


# ---- screens: buttons, panels and icons (drawn at the aspect the screens show them) ----

def rounded_button(gid, top, bottom, edge, width, height, radius):
    """A glossy rounded button with a darker lip below its face."""
    face_h = height - 10
    body = "<defs>\n" + linear(gid, [(0, top, 1), (1, bottom, 1)]) + "</defs>\n"
    body += f'<rect x="3" y="9" width="{width - 6}" height="{height - 12}" rx="{radius}" fill="{edge}"/>\n'
    body += (f'<rect x="3" y="3" width="{width - 6}" height="{face_h - 2}" rx="{radius}" fill="url(#{gid})" '
             f'stroke="{edge}" stroke-width="3"/>\n')
    body += (f'<rect x="{radius * 0.6 + 4}" y="8" width="{width - radius * 1.2 - 8}" height="{face_h * 0.32}" '
             f'rx="{face_h * 0.16}" fill="#ffffff" opacity="0.3"/>\n')
    return svg(width, height, body)


def button_green():
    return rounded_button("face", "#7ee05a", "#2fa836", "#1d7a2a", 300, 92, 34)


def button_blue():
    return rounded_button("face", "#5fb8ff", "#2b6fe0", "#1b4aa8", 156, 150, 26)


def button_round():
    body = "<defs>\n" + linear("face", [(0, "#ffffff", 1), (1, "#dfe6f5", 1)]) + "</defs>\n"
    body += '<circle cx="36" cy="39" r="32" fill="#8e9bbd"/>\n'
    body += '<circle cx="36" cy="35" r="32" fill="url(#face)" stroke="#8e9bbd" stroke-width="3"/>\n'
    body += '<ellipse cx="36" cy="18" rx="18" ry="7" fill="#ffffff" opacity="0.7"/>\n'
    return svg(72, 72, body)


def panel():
    body = "<defs>\n" + linear("paper", [(0, "#ffffff", 1), (1, "#eef2fb", 1)]) + "</defs>\n"
    body += '<rect x="4" y="10" width="432" height="436" rx="36" fill="#b9c3dc"/>\n'
    body += '<rect x="4" y="4" width="432" height="432" rx="36" fill="url(#paper)" stroke="#b9c3dc" stroke-width="4"/>\n'
    body += '<rect x="24" y="22" width="392" height="70" rx="24" fill="#dfe7fb"/>\n'
    return svg(440, 450, body, scale=1)


def pill():
    body = '<rect x="2" y="2" width="176" height="56" rx="28" fill="#16213d" opacity="0.72"/>\n'
    body += '<rect x="2" y="2" width="176" height="56" rx="28" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>\n'
    return svg(180, 60, body)


def icon_dart():
    body = ('<g transform="rotate(-40 40 40)">'
            '<path d="M6 32 L22 32 L30 40 L22 48 L6 48 L13 40 Z" fill="#ff5b5b" stroke="#ffffff" stroke-width="3"/>'
            '<rect x="28" y="36" width="22" height="8" rx="2" fill="#ffd34d" stroke="#ffffff" stroke-width="2"/>'
            '<path d="M50 34 L64 36 L78 40 L64 44 L50 46 Z" fill="#e6ecf5" stroke="#ffffff" stroke-width="2"/></g>\n')
    return svg(80, 80, body)


def icon_population():
    body = ('<rect x="6" y="16" width="68" height="52" rx="10" fill="#1b4aa8" opacity="0.35"/>\n'
            '<rect x="12" y="22" width="26" height="18" rx="5" fill="#ffffff"/>'
            '<rect x="42" y="22" width="26" height="18" rx="5" fill="#ffffff"/>'
            '<rect x="12" y="44" width="26" height="18" rx="5" fill="#ffffff"/>'
            '<rect x="42" y="44" width="26" height="18" rx="5" fill="#ffd34d"/>\n'
            '<rect x="51" y="47" width="8" height="12" rx="2" fill="#c2560b"/><rect x="49" y="49" width="12" height="8" rx="2" fill="#c2560b"/>\n')
    return svg(80, 80, body)


def icon_merge():
    body = ('<path d="M14 16 L34 36 M66 16 L46 36" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>\n'
            '<path d="M40 34 L40 66" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>\n'
            '<circle cx="40" cy="36" r="12" fill="#ffd34d" stroke="#ffffff" stroke-width="4"/>\n'
            '<path d="M28 58 L40 72 L52 58 Z" fill="#ffffff"/>\n')
    return svg(80, 80, body)


def icon_play():
    body = '<path d="M14 8 L58 32 L14 56 Z" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>\n'
    return svg(64, 64, body)


def icon_settings():
    teeth = "".join(f'<rect x="29" y="3" width="14" height="16" rx="3" fill="#4a5a86" transform="rotate({a} 36 36)"/>'
                    for a in range(0, 360, 45))
    body = teeth + '\n<circle cx="36" cy="36" r="22" fill="#4a5a86"/><circle cx="36" cy="36" r="9" fill="#ffffff"/>\n'
    return svg(72, 72, body)


def phone(extra):
    body = ('<rect x="24" y="10" width="24" height="44" rx="6" fill="#4a5a86"/>'
            '<rect x="28" y="16" width="16" height="30" rx="2" fill="#ffffff"/>\n')
    return svg(72, 64, body + extra)


def icon_vibration_on():
    waves = ('<path d="M16 20 Q10 32 16 44 M8 14 Q0 32 8 50 M56 20 Q62 32 56 44 M64 14 Q72 32 64 50" fill="none" '
             'stroke="#2fa836" stroke-width="4" stroke-linecap="round"/>\n')
    return phone(waves)


def icon_vibration_off():
    cross = '<path d="M10 58 L62 6" stroke="#e53935" stroke-width="7" stroke-linecap="round"/>\n'
    return phone(cross)


def icon_close():
    body = '<path d="M18 18 L54 54 M54 18 L18 54" stroke="#e5484d" stroke-width="11" stroke-linecap="round"/>\n'
    return svg(72, 72, body)


def toggle(on):
    track = "#3fcf55" if on else "#b7bfd1"
    knob_x = 90 if on else 34
    body = f'<rect x="3" y="5" width="118" height="56" rx="28" fill="{shade(track, 0.75)}"/>\n'
    body += f'<rect x="3" y="3" width="118" height="54" rx="27" fill="{track}"/>\n'
    body += f'<circle cx="{knob_x}" cy="30" r="22" fill="#ffffff" stroke="{shade(track, 0.7)}" stroke-width="3"/>\n'
    label = "M20 30 L27 37 L40 22" if on else "M78 23 L92 37 M92 23 L78 37"
    body += f'<path d="{label}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return svg(124, 62, body)


def progress_back():
    return svg(240, 20, '<rect x="1" y="1" width="238" height="18" rx="9" fill="#16213d" opacity="0.6"/>\n')


def progress_fill():
    body = "<defs>\n" + linear("fill", [(0, "#ffe27a", 1), (1, "#ff9f1a", 1)]) + "</defs>\n"
    return svg(240, 20, body + '<rect x="3" y="3" width="234" height="14" rx="7" fill="url(#fill)"/>\n')


def tutorial_hand():
    """A pointing hand, fingertip at the top left, for the tutorial hints."""
    body = ('<path d="M24 10 Q24 4 30 4 Q36 4 36 10 L36 40 L40 40 Q40 34 46 34 Q52 34 52 40 L52 44 '
            'Q52 38 58 38 Q64 38 64 44 L64 48 Q64 42 70 42 Q76 42 76 48 L76 70 Q76 92 56 94 L42 94 '
            'Q30 94 22 80 L10 58 Q6 50 12 47 Q18 44 24 52 Z" fill="#ffffff" stroke="#2a3350" '
            'stroke-width="4" stroke-linejoin="round"/>\n')
    body += '<path d="M30 10 L30 16" stroke="#f2b8a0" stroke-width="4" stroke-linecap="round"/>\n'
    return svg(84, 98, body)


def tutorial_arrows():
    """A double arrow: drag left and right."""
    body = ('<path d="M6 32 L40 6 L40 22 L220 22 L220 6 L254 32 L220 58 L220 42 L40 42 L40 58 Z" '
            'fill="#ffffff" opacity="0.85" stroke="#2a3350" stroke-width="3" stroke-linejoin="round"/>\n')
    return svg(260, 64, body)


def star(on):
    fill, edge = ("#ffd23f", "#d08a12") if on else ("#c9d1e3", "#8e9bbd")
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        radius = 34 if i % 2 == 0 else 15
        points.append(f"{36 + radius * math.cos(angle):.1f},{38 - radius * math.sin(angle):.1f}")
    body = f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>\n'
    if on:
        body += '<ellipse cx="30" cy="28" rx="7" ry="4" fill="#ffffff" opacity="0.6"/>\n'
    return svg(72, 72, body)


def icon_video():
    body = ('<rect x="4" y="14" width="42" height="36" rx="8" fill="#ffffff"/>\n'
            '<path d="M48 26 L62 16 L62 48 L48 38 Z" fill="#ffffff" stroke="#ffffff" stroke-width="3" '
            'stroke-linejoin="round"/>\n<path d="M20 24 L33 32 L20 40 Z" fill="#2fa836"/>\n')
    return svg(64, 64, body)


def icon_restart():
    body = ('<path d="M50 20 A22 22 0 1 0 54 38" fill="none" stroke="#ffffff" stroke-width="8" '
            'stroke-linecap="round"/>\n<path d="M40 8 L56 20 L40 30 Z" fill="#ffffff" stroke="#ffffff" '
            'stroke-width="3" stroke-linejoin="round"/>\n')
    return svg(64, 64, body)


def countdown_ring():
    # The countdown's track and, drawn filled over it, its remaining time: white, tinted in the scene.
    body = '<circle cx="64" cy="64" r="54" fill="none" stroke="#ffffff" stroke-width="16"/>\n'
    return svg(128, 128, body)


def ribbon():
    body = "<defs>\n" + linear("band", [(0, "#ffb347", 1), (1, "#f0672a", 1)]) + "</defs>\n"
    body += ('<path d="M4 22 L40 22 L30 40 L40 58 L4 58 L14 40 Z M280 22 L316 22 L306 40 L316 58 L280 58 '
             'L290 40 Z" fill="#c2461c"/>\n')
    body += '<rect x="28" y="8" width="264" height="56" rx="10" fill="url(#band)" stroke="#a83a14" stroke-width="3"/>\n'
    return svg(320, 72, body)


# ---- rewarded-video claim dial (200 x 120; the needle turns about 100, 110) ----

DIAL_SECTORS = [(60, 20, "#5fe08a"), (20, -20, "#ffd34d"), (-20, -60, "#ff6b6b")]  # degrees from up, left positive


def dial_point(degrees, radius):
    t = math.radians(degrees)
    return 100 - radius * math.sin(t), 110 - radius * math.cos(t)


def rv_dial():
    body = '<path d="M4 110 A96 96 0 0 1 196 110 Z" fill="#2d1f6b" stroke="#ffffff" stroke-width="3"/>\n'
    for start, end, colour in DIAL_SECTORS:
        x1, y1 = dial_point(start, 88)
        x2, y2 = dial_point(end, 88)
        body += (f'<path d="M100 110 L{x1:.2f} {y1:.2f} A88 88 0 0 1 {x2:.2f} {y2:.2f} Z" fill="{colour}" '
                 f'stroke="#2d1f6b" stroke-width="2"/>\n')
    body += '<circle cx="100" cy="110" r="30" fill="#2d1f6b"/>\n'
    return svg(200, 120, body)


def rv_needle():
    body = '<path d="M10 0 L16 96 Q10 104 4 96 Z" fill="#ffffff" stroke="#2d1f6b" stroke-width="2"/>\n'
    body += '<circle cx="10" cy="100" r="8" fill="#ffd34d" stroke="#2d1f6b" stroke-width="2"/>\n'
    return svg(20, 110, body)


def art_files():
    files = {
        "balloon/balloon.svg": regular_balloon(),
        "balloon/balloon_heart.svg": heart_balloon(),
        "balloon/flash.svg": flash(),
        "chest/chest_closed.svg": chest_closed(),
        "chest/chest_open.svg": chest_open(),
        "chest/chest_lid.svg": chest_lid(),
        "fx/glow.svg": glow(),
        "bomb/bomb.svg": bomb(),
        "powerup/add_dart.svg": add_dart(),
        "powerup/extra_currency.svg": extra_currency(),
        "powerup/fire_darts.svg": fire_darts(),
        "powerup/random_reward.svg": random_reward(),
        "grid/cell.svg": cell(),
        "grid/background.svg": grid_background(),
        "wall/wall.svg": wall(),
        "wall/border.svg": border(),
        "bg/background.svg": background(),
        "fx/spark.svg": spark(),
        "fx/ring.svg": ring(),
        "fx/shard.svg": shard(),
        "dart/glow.svg": dart_glow(),
        "fx/coin.svg": coin(),
        "fx/confetti.svg": confetti(),
        "fx/smoke.svg": smoke(),
        "ui/joystick_outline.svg": joystick_outline(),
        "ui/joystick_handle.svg": joystick_handle(),
        "ui/coin.svg": coin(),
        "ui/button_green.svg": button_green(),
        "ui/button_blue.svg": button_blue(),
        "ui/button_round.svg": button_round(),
        "ui/panel.svg": panel(),
        "ui/pill.svg": pill(),
        "ui/icon_dart.svg": icon_dart(),
        "ui/icon_population.svg": icon_population(),
        "ui/icon_merge.svg": icon_merge(),
        "ui/icon_play.svg": icon_play(),
        "ui/icon_settings.svg": icon_settings(),
        "ui/icon_vibration_on.svg": icon_vibration_on(),
        "ui/icon_vibration_off.svg": icon_vibration_off(),
        "ui/icon_close.svg": icon_close(),
        "ui/toggle_on.svg": toggle(True),
        "ui/toggle_off.svg": toggle(False),
        "ui/progress_back.svg": progress_back(),
        "ui/progress_fill.svg": progress_fill(),
        "ui/tutorial_hand.svg": tutorial_hand(),
        "ui/tutorial_arrows.svg": tutorial_arrows(),
        "ui/star_on.svg": star(True),
        "ui/star_off.svg": star(False),
        "ui/icon_video.svg": icon_video(),
        "ui/icon_restart.svg": icon_restart(),
        "ui/ring.svg": countdown_ring(),
        "ui/ribbon.svg": ribbon(),
        "ui/rv_dial.svg": rv_dial(),
        "ui/rv_needle.svg": rv_needle(),
    }
    for health in range(1, 12):
        files[f"balloon/balloon_{health}.svg"] = numbered_balloon(health)
        files[f"balloon/heart_{health}.svg"] = numbered_balloon(health, HEART_BODY)
    for level, text in darts().items():
        files[f"dart/dart_{level}.svg"] = text
    return files


def main():
    for relative, text in sorted(art_files().items()):
        path = os.path.join(ROOT, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    print(f"wrote {len(art_files())} files under assets/art")


if __name__ == "__main__":
    main()
