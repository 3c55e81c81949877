#!/usr/bin/env python3
"""Paints the bitmaps of report.json into this folder."""
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent / "tests/system"))
from bmp import bmp


def blend(a, b, share):
    share = min(max(share, 0), 1)
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def hills(x, base, height, phase):
    return base - height * (math.sin(x / 61 + phase) + 0.5 * math.sin(x / 27 + 2 * phase) + 0.15 * math.sin(x / 9))


def coast(x, y):
    """A sunset over a bay, 480 by 150."""
    sun = math.hypot(x - 170, y - 78)
    if y < 110:
        color = blend(blend((36, 62, 110), (214, 122, 112), y / 70), (255, 204, 140), (y - 55) / 55)
        color = blend(blend(color, (255, 226, 170), 0.7 * math.exp(-sun / 45)), (255, 247, 222), 15 - sun)
        color = blend(color, (122, 92, 124), y - hills(x, 98, 7, 0.6))
        return blend(color, (58, 60, 96), y - hills(x, 122 - x / 13, 6, 2.4))
    glitter = math.exp(-((x - 170) / (12 + (y - 110) * 0.7)) ** 2) * (0.6 + 0.4 * math.sin(y * 1.7 + math.sin(x / 7)))
    return blend(blend((104, 96, 132), (22, 48, 84), (y - 110) / 40), (255, 220, 160), glitter)


def is_on_badge(x, y):
    return math.hypot(x - 79.5, y - 79.5) < 79


def badge(x, y):
    """A compass rose, 160 by 160. Around it is a green that the mask keeps off the page."""
    across, along = sorted([abs(x - 79.5), abs(y - 79.5)])
    radius = math.hypot(across, along)
    if not is_on_badge(x, y):
        return 0, 255, 0
    if across < min(along, (64 - along) / 4):
        is_lit = ((x < 80) == (y < 80)) == (abs(x - 79.5) < abs(y - 79.5))
        return (224, 122, 60) if is_lit else (24, 54, 93)
    return (24, 54, 93) if 68 < radius < 72 or 40 < radius < 42 else (255, 255, 255)


def badge_mask(x, y):
    return (0, 0, 0) if is_on_badge(x, y) else (255, 255, 255)


def waves(x, y):
    return (255, 255, 255) if abs(y - 11.5 - 5 * math.sin(x * math.pi / 16)) < 2 else (143, 188, 219)


for paint, width, height, depth in [(coast, 480, 150, 24), (badge, 160, 160, 4), (badge_mask, 160, 160, 1),
                                    (waves, 32, 24, 4)]:
    cells = [["#" + bytes(map(round, paint(x, y))).hex() for x in range(width)] for y in range(height)]
    (HERE / f"{paint.__name__}.bmp").write_bytes(bmp(cells, depth))
