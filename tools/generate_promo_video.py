#!/usr/bin/env python3
"""Makes the cross-promotion clip: balloons rising past a falling dart on a sky gradient, drawn
frame by frame here and encoded by the ffmpeg command line into a small H.264 MP4. The same clip
as standard Base64 text goes beside it (.b64): the embedded video ad of the ads debug panel.

Usage: tools/generate_promo_video.py [OUTPUT]   (default assets/video/promo_balloons.mp4)
"""

import base64
import math
import pathlib
import subprocess
import sys

WIDTH, HEIGHT = 180, 320
FPS = 15
SECONDS = 3
SKY_TOP = (92, 150, 230)
SKY_BOTTOM = (200, 228, 255)
BALLOONS = [  # x, phase, radius, colour
    (40, 0.0, 18, (230, 80, 70)),
    (100, 0.35, 22, (250, 190, 60)),
    (150, 0.7, 16, (90, 190, 110)),
]


def sky_row(y):
    t = y / (HEIGHT - 1)
    return bytes(round(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_BOTTOM))


def frame(index):
    rows = [bytearray(sky_row(y) * WIDTH) for y in range(HEIGHT)]

    def dot(cx, cy, radius, colour):
        for y in range(max(0, int(cy - radius)), min(HEIGHT, int(cy + radius) + 1)):
            span = radius * radius - (y - cy) ** 2
            if span < 0:
                continue
            half = math.sqrt(span)
            for x in range(max(0, int(cx - half)), min(WIDTH, int(cx + half) + 1)):
                rows[y][x * 3:x * 3 + 3] = bytes(colour)

    t = index / (FPS * SECONDS)
    for x, phase, radius, colour in BALLOONS:
        y = HEIGHT + radius - ((t + phase) % 1.0) * (HEIGHT + 2 * radius)
        dot(x + 6 * math.sin(2 * math.pi * (t * 2 + phase)), y, radius, colour)
    dart_y = (t * HEIGHT * 1.2) % HEIGHT
    for k in range(14):  # the dart: a dark shaft with a red tip
        dot(WIDTH / 2, dart_y - k * 2, 2.5, (50, 50, 60) if k else (200, 30, 40))
    return b"".join(rows)


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/video/promo_balloons.mp4")
    out.parent.mkdir(parents=True, exist_ok=True)
    command = [
        "ffmpeg", "-y", "-loglevel", "error",
        "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{WIDTH}x{HEIGHT}", "-r", str(FPS), "-i", "-",
        "-c:v", "libx264", "-preset", "veryslow", "-crf", "30", "-pix_fmt", "yuv420p",
        "-movflags", "+faststart", "-map_metadata", "-1", "-fflags", "+bitexact", str(out),
    ]
    encoder = subprocess.Popen(command, stdin=subprocess.PIPE)
    for index in range(FPS * SECONDS):
        encoder.stdin.write(frame(index))
    encoder.stdin.close()
    if encoder.wait() != 0:
        sys.exit("ffmpeg failed")
    out.with_suffix(".b64").write_text(base64.b64encode(out.read_bytes()).decode("ascii"))
    print(f"{out}: {out.stat().st_size} bytes, {FPS * SECONDS} frames of {WIDTH}x{HEIGHT}")


if __name__ == "__main__":
    main()
