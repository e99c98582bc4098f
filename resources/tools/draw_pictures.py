#!/usr/bin/env python3
"""Writes the day-sign, day-number and icon SVG sources.

The SVGs are committed; rerun this after changing a drawing:

    python3 resources/tools/draw_pictures.py

Only the SVG subset QtSvg renders reliably is used (no CSS, text, masks or
gradients), with the shared flat codex palette.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
ICON_DIR = os.path.join(HERE, "..", "icon")

from codex_palette import BLUE, BROWN, CREAM, INK, JADE, OCHRE, RED, TURQ, WHITE
from codex_palette import SKIN as TAN

W = 160  # every day sign is this wide


def _outline(width):
    return (f'stroke="{INK}" stroke-width="{width}" '
            'stroke-linejoin="round" stroke-linecap="round"')


def path(d, fill, sw=4):
    return f'<path d="{d}" fill="{fill}" {_outline(sw)}/>'


def circle(cx, cy, r, fill, sw=4):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {_outline(sw)}/>'


def dot(cx, cy, r, fill=INK):
    """Filled without outline: pupils, spots."""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'


def ellipse(cx, cy, rx, ry, fill, sw=4, rotate=None):
    t = f' transform="rotate({rotate} {cx} {cy})"' if rotate is not None else ""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" '
            f'{_outline(sw)}{t}/>')


def rect(x, y, w, h, fill, sw=4, rx=0):
    r = f' rx="{rx}"' if rx else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}" {_outline(sw)}/>'


def poly(points, fill, sw=4):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {_outline(sw)}/>'


def line(d, colour, width):
    """An unfilled stroke in one colour (no outline)."""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linejoin="round" stroke-linecap="round"/>')


def band(d, fill, width):
    """A stroke drawn as a coloured band with a black edge: legs, antlers, tails."""
    return line(d, INK, width + 7) + line(d, fill, width)


def group(transform, *items):
    return f'<g transform="{transform}">' + "".join(items) + "</g>"


def eye(cx, cy, r=8, pupil_dx=-2):
    """Round codex eye looking forward (left)."""
    return circle(cx, cy, r, WHITE, 2.5) + dot(cx + pupil_dx, cy, r * 0.45)


def almond(cx, cy, rx=10, ry=6, pupil_dx=-3):
    d = (f"M{cx - rx} {cy} Q{cx} {cy - 2 * ry} {cx + rx} {cy} "
         f"Q{cx} {cy + 2 * ry} {cx - rx} {cy} Z")
    return path(d, WHITE, 2.5) + dot(cx + pupil_dx, cy, ry * 0.6)


def teeth_down(x0, x1, y, n, depth, sw=2.5):
    """A row of white triangular teeth hanging from y."""
    out = []
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        out.append(poly([(a, y), (a + step, y), (a + step / 2, y + depth)], WHITE, sw))
    return "".join(out)


def teardrop(x, y, s, fill=BLUE):
    d = (f"M{x} {y - 1.4 * s} C{x + 0.2 * s} {y - 0.6 * s} {x + s} {y - 0.2 * s} {x + s} {y + 0.4 * s} "
         f"C{x + s} {y + 1.1 * s} {x - s} {y + 1.1 * s} {x - s} {y + 0.4 * s} "
         f"C{x - s} {y - 0.2 * s} {x - 0.2 * s} {y - 0.6 * s} {x} {y - 1.4 * s} Z")
    return path(d, fill, 2.5)


def leaf(base, tip, half_width, fill=JADE, sw=3):
    """A pointed leaf or grass blade from base to tip."""
    (bx, by), (tx, ty) = base, tip
    length = math.hypot(tx - bx, ty - by)
    nx, ny = -(ty - by) / length * half_width * 2, (tx - bx) / length * half_width * 2
    mx, my = (bx + tx) / 2, (by + ty) / 2
    d = (f"M{bx} {by} Q{mx + nx:.1f} {my + ny:.1f} {tx} {ty} "
         f"Q{mx - nx:.1f} {my - ny:.1f} {bx} {by} Z")
    return path(d, fill, sw)


def svg(width, height, items, background=True):
    body = "\n  ".join(items)
    bg = f'<rect x="0" y="0" width="{width}" height="{height}" fill="{CREAM}"/>\n  ' if background else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  {bg}{body}\n</svg>\n')


# ---------------------------------------------------------------- day signs

def xochitl():
    petals = []
    for a in (0, 72, 144, 216, 288):
        petals.append(group(f"rotate({a} 80 48)",
                            ellipse(80, 24, 15, 20, RED),
                            ellipse(80, 22, 6, 10, OCHRE, 2.5)))
    return 128, [
        path("M76 74 L84 74 L84 122 L76 122 Z", JADE),
        path("M78 108 C62 90 40 92 26 102 C42 116 64 118 78 108 Z", JADE),
        path("M82 98 C98 80 120 82 134 92 C118 106 96 108 82 98 Z", JADE),
        line("M74 108 L36 102", INK, 2.5),
        line("M86 98 L124 92", INK, 2.5),
        *petals,
        circle(80, 48, 17, OCHRE),
        circle(80, 48, 9, WHITE, 2.5),
        dot(80, 48, 4),
    ]


def quiahuitl():
    drops = []
    for x, y in ((26, 100), (50, 112), (74, 100), (98, 112),
                 (126, 26), (146, 46), (126, 66), (146, 86), (126, 106)):
        drops.append(teardrop(x, y, 7))
    return 128, [
        rect(16, 22, 84, 58, BLUE, rx=14),
        rect(12, 8, 92, 18, OCHRE, rx=6),
        *[circle(x, 17, 4.5, TURQ, 2.5) for x in (28, 46, 64, 82)],
        circle(38, 44, 15, TURQ),
        circle(38, 44, 8, WHITE, 2.5),
        dot(36, 44, 4),
        circle(78, 44, 15, TURQ),
        circle(78, 44, 8, WHITE, 2.5),
        dot(76, 44, 4),
        teeth_down(40, 52, 70, 1, 16),
        teeth_down(64, 76, 70, 1, 16),
        path("M18 64 C28 54 48 56 58 64 C68 56 88 54 98 64 C100 74 90 78 84 72 "
             "C76 66 66 68 58 76 C50 68 40 66 32 72 C26 78 16 74 18 64 Z", RED),
        *drops,
    ]


def tecpatl():
    knife = [
        path("M10 64 C40 26 120 26 150 64 C120 102 40 102 10 64 Z", WHITE),
        path("M10 64 C40 26 120 26 150 64 Z", RED),
        path("M22 64 L76 64 C68 82 36 84 22 64 Z", INK, 2.5),
        teeth_down(28, 70, 64, 4, 10),
        poly([(36, 78), (44, 78), (40, 71)], WHITE, 2.5),
        poly([(52, 79), (60, 78), (56, 71)], WHITE, 2.5),
        almond(58, 48, 11, 6.5),
        line("M96 40 C108 48 116 56 124 64", INK, 2.5),
        line("M100 90 C112 84 122 76 128 70", INK, 2.5),
    ]
    return 128, [group("rotate(-16 80 64)", *knife)]


def ollin():
    lobe = ("M80 64 C58 46 60 4 80 -2 C100 4 102 46 80 64 Z")
    stripe = ("M80 44 C70 32 72 12 80 8 C88 12 90 32 80 44 Z")
    parts = []
    for angle, colour in ((-45, RED), (45, TURQ), (135, RED), (225, TURQ)):
        parts.append(group(f"rotate({angle} 80 64)", path(lobe, colour), path(stripe, OCHRE, 2.5)))
    return 128, [
        circle(16, 64, 9, OCHRE, 2.5),
        circle(144, 64, 9, OCHRE, 2.5),
        *parts,
        circle(80, 64, 20, WHITE),
        circle(80, 64, 11, TURQ, 2.5),
        dot(80, 64, 5),
    ]


def cozcacuauhtli():
    ruff = [circle(x, y, 11, WHITE, 2.5) for x, y in
            ((82, 108), (100, 111), (118, 111), (136, 106), (144, 90))]
    return 128, [
        rect(94, 66, 42, 40, TAN),
        *ruff,
        *[dot(x, y, 4, BROWN) for x, y in ((82, 110), (100, 113), (118, 113), (136, 108))],
        path("M42 48 C46 22 80 8 110 14 C134 20 146 44 140 66 C134 84 110 90 92 86 "
             "C76 84 60 76 50 68 Z", RED),
        line("M86 22 Q94 30 88 38", BROWN, 3),
        line("M100 20 Q110 30 102 40", BROWN, 3),
        line("M116 24 Q126 34 118 46", BROWN, 3),
        line("M128 34 Q138 46 130 58", BROWN, 3),
        line("M104 66 Q118 70 126 80", BROWN, 3),
        path("M60 38 C40 32 18 36 11 52 C8 60 10 70 18 76 C19 68 24 62 32 61 L58 64 Z", OCHRE),
        path("M11 52 C8 60 10 70 18 76 C19 68 21 64 24 62 C20 58 18 52 20 44 Z", BROWN, 2.5),
        ellipse(44, 48, 4, 2.5, INK, 1.5),
        eye(76, 46, 9),
    ]


def cuauhtli():
    return 128, [
        poly([(104, 24), (148, 8), (128, 40)], BROWN),
        poly([(118, 40), (152, 36), (134, 56)], BROWN),
        poly([(112, 30), (144, 20), (126, 46)], OCHRE, 2.5),
        path("M44 52 C48 26 84 14 112 20 C132 26 140 46 136 66 L140 100 L124 92 L118 110 "
             "L104 96 L94 112 L86 96 L72 104 L70 84 C58 78 48 66 44 52 Z", WHITE),
        line("M96 60 q6 6 12 0", BROWN, 2.5),
        line("M110 74 q6 6 12 0", BROWN, 2.5),
        line("M92 80 q6 6 12 0", BROWN, 2.5),
        path("M58 38 C36 30 14 38 8 58 C6 74 20 78 24 68 C26 60 36 60 56 66 Z", OCHRE),
        path("M8 58 C6 74 20 78 24 68 C20 64 16 60 12 50 Z", INK, 2.5),
        path("M58 26 C72 16 92 18 104 28 C92 28 76 30 62 34 Z", BROWN, 2.5),
        eye(80, 48, 9),
    ]


def ocelotl():
    spots = []
    for x, y in ((100, 40), (122, 52), (104, 70), (130, 78), (86, 92), (112, 98), (80, 28), (92, 58)):
        spots.append(circle(x, y, 6, OCHRE, 2.5) + dot(x, y, 3))
    return 128, [
        circle(114, 24, 15, OCHRE),
        circle(114, 24, 7, BROWN, 2.5),
        path("M22 58 C22 36 48 20 82 20 C118 20 146 44 146 74 C146 100 124 118 96 118 "
             "L62 118 C54 106 42 100 30 96 C22 88 22 72 22 58 Z", OCHRE),
        path("M18 74 C34 78 52 78 66 84 C58 98 40 104 26 98 C18 92 16 82 18 74 Z", RED),
        teeth_down(22, 58, 76, 3, 10),
        poly([(30, 98), (40, 98), (36, 88)], WHITE, 2.5),
        poly([(46, 98), (56, 96), (52, 88)], WHITE, 2.5),
        *spots,
        ellipse(22, 58, 7, 5, BROWN, 2.5),
        almond(62, 48, 11, 6),
        line("M46 38 Q62 30 78 38", INK, 4),
    ]


def acatl():
    # A reed arrow shaft, drawn upright and then tilted: flint point below,
    # cord bindings, and a fletching of black-tipped white feathers.
    feathers = []
    for side in (-1, 1):
        x = lambda v: 80 + side * v
        feathers.append(path(f"M{x(9)} 66 C{x(26)} 56 {x(32)} 28 {x(28)} 0 "
                             f"C{x(18)} 10 {x(11)} 24 {x(9)} 34 Z", WHITE, 3))
        feathers.append(path(f"M{x(28)} 0 C{x(18)} 10 {x(15)} 14 {x(13)} 20 "
                             f"C{x(22)} 18 {x(27)} 12 {x(28)} 0 Z", INK, 2))
        feathers.append(line(f"M{x(10)} 60 C{x(19)} 52 {x(23)} 38 {x(23)} 22", INK, 2))
    arrow = [
        *feathers,
        path("M80 66 C70 48 70 20 80 -2 C90 20 90 48 80 66 Z", WHITE, 3),
        path("M80 -2 C76 6 75 11 75 16 C78 15 82 15 85 16 C85 11 84 6 80 -2 Z", INK, 2),
        rect(69, 28, 22, 100, OCHRE, rx=4),
        line("M75 36 L75 120", WHITE, 4),
        path("M80 172 C66 154 62 138 68 126 L92 126 C98 138 94 154 80 172 Z", WHITE),
        path("M80 172 C66 154 62 138 68 126 L80 126 Z", RED, 3),
        *[rect(66, y, 28, 12, RED, 3, rx=3) for y in (56, 88, 116)],
        *[line(f"M66 {y + 6} L94 {y + 6}", INK, 2) for y in (56, 88, 116)],
    ]
    return 128, [group("translate(80 70) rotate(55) scale(0.8) translate(-80 -78)", *arrow)]


def blade(base, bend, tip, half_width, fill, sw=3):
    """A curved grass blade from base through bend to a pointed tip."""
    (bx, by), (cx, cy), (tx, ty) = base, bend, tip
    length = math.hypot(tx - bx, ty - by)
    nx, ny = -(ty - by) / length * half_width, (tx - bx) / length * half_width
    d = (f"M{bx - nx:.1f} {by - ny:.1f} Q{cx - nx:.1f} {cy - ny:.1f} {tx} {ty} "
         f"Q{cx + nx:.1f} {cy + ny:.1f} {bx + nx:.1f} {by + ny:.1f} Z")
    return path(d, fill, sw)


def malinalli():
    # The codex glyph: a skull whose crown sprouts a tuft of grass, its
    # stems twisted together like the rope the grass was braided into.
    tips = ((12, 44, 40, 16), (30, 14, 56, 10), (62, 2, 72, 10), (100, 2, 90, 10),
            (128, 10, 108, 12), (148, 34, 126, 18), (154, 62, 140, 34))
    blades = [blade((84, 34), (bx, by), (tx, ty), 4.5, JADE if i % 2 else OCHRE)
              for i, (tx, ty, bx, by) in enumerate(tips)]
    twist_a = "M80 58 C72 52 92 48 84 44 C76 40 92 36 84 30"
    twist_b = "M88 58 C96 52 76 48 84 44 C92 40 76 36 84 30"
    skull = path("M34 92 C28 72 42 54 70 54 C98 54 116 68 114 88 C114 100 106 108 98 110 "
                 "L96 124 L56 124 L54 114 C44 112 38 104 34 92 Z", WHITE)
    return 128, [
        *blades,
        band(twist_b, OCHRE, 6),
        band(twist_a, JADE, 6),
        skull,
        rect(40, 104, 8, 11, WHITE, 2.5),
        rect(48, 104, 8, 11, WHITE, 2.5),
        rect(56, 104, 8, 11, WHITE, 2.5),
        rect(64, 104, 8, 11, WHITE, 2.5),
        line("M36 104 L82 104", INK, 3.5),
        circle(62, 80, 12, INK, 2),
        circle(62, 80, 6, WHITE, 2.5),
        dot(60, 80, 3, RED),
        path("M34 86 L43 90 L36 97 Z", INK, 2),
        circle(100, 84, 6, RED, 2.5),
    ]


def ozomatli():
    return 128, [
        ellipse(94, 64, 48, 52, BROWN),
        path("M92 18 C100 4 130 8 126 26 C120 16 106 16 100 24 Z", RED),
        circle(116, 62, 15, TAN),
        circle(116, 62, 7, TURQ, 2.5),
        path("M26 66 C26 44 48 32 70 36 C88 40 92 60 88 80 C84 98 60 102 42 96 "
             "C30 90 24 80 26 66 Z", TAN),
        path("M28 80 C40 88 56 88 70 82 C66 92 48 96 36 90 Z", RED, 2.5),
        dot(32, 66, 2.5),
        line("M46 42 Q62 36 78 42", INK, 4),
        eye(62, 54, 8),
    ]


def itzcuintli():
    return 128, [
        path("M18 66 C18 54 28 48 48 46 C60 30 84 22 104 26 C130 30 142 54 138 78 "
             "C134 100 112 112 92 110 C76 108 66 98 60 88 L28 86 C20 82 16 74 18 66 Z", WHITE),
        path("M24 76 L62 80 C54 92 36 94 26 86 Z", RED, 2.5),
        teeth_down(26, 56, 77, 3, 7),
        ellipse(20, 62, 6, 5, INK, 2),
        ellipse(76, 54, 17, 13, RED),
        eye(74, 54, 7),
        path("M94 30 C106 12 132 8 150 14 L140 26 L148 34 L136 40 L142 50 L128 58 C120 46 108 38 94 30 Z", RED),
        line("M110 92 Q120 100 132 92", INK, 2.5),
    ]


def water_curl(x, y, r, width=9):
    """A wave crest rising from (x, y) and curling over forwards (left)."""
    def at(u, v):
        return f"{x + u * r:.1f} {y + v * r:.1f}"
    d = (f"M{x} {y + 6} C{at(0, -1)} {at(-0.4, -2)} {at(-1.2, -2)} "
         f"C{at(-2, -2)} {at(-2.2, -1)} {at(-1.6, -0.7)} "
         f"C{at(-1.2, -0.5)} {at(-0.9, -0.9)} {at(-1.1, -1.2)}")
    return band(d, BLUE, width) + circle(x - r * 1.1, y - r * 1.25, 3.2, WHITE, 2)


def snail_shell(cx, cy, r):
    """A white snail shell: a coiled whorl ending in a pointed spire."""
    spire = poly([(cx + r * 0.5, cy - r * 0.7), (cx + r * 1.5, cy - r * 1.1),
                  (cx + r * 0.9, cy - r * 0.1)], WHITE, 2.5)
    coil = (f"M{cx:.1f} {cy:.1f} m-{r * 0.3:.1f} 0 "
            f"a{r * 0.3:.1f} {r * 0.3:.1f} 0 1 1 {r * 0.3:.1f} {r * 0.3:.1f} "
            f"a{r * 0.6:.1f} {r * 0.6:.1f} 0 0 1 -{r * 0.75:.1f} -{r * 0.6:.1f}")
    return spire + circle(cx, cy, r, WHITE, 3) + line(coil, INK, 2.5)


def jade_bead(cx, cy, r):
    """A chalchihuitl: a green jade disc with its bored centre."""
    return circle(cx, cy, r, JADE, 3) + circle(cx, cy, r * 0.42, WHITE, 2)


def atl():
    # A codex stream: a band of water whose crests curl over, with tongues
    # ending in snail shells and a jade bead, rings of foam and jade drops.
    stream = path("M8 50 C26 44 46 46 60 48 C76 50 94 44 108 46 C124 48 140 46 152 50 "
                  "L152 70 C142 72 136 76 132 86 C128 96 118 96 116 84 C112 74 104 74 96 76 "
                  "C90 80 88 90 80 96 C72 90 70 80 64 76 C56 74 48 74 44 84 "
                  "C42 96 32 96 28 86 C24 76 18 72 8 70 Z", BLUE)
    crests = [(52, 50), (96, 48), (140, 49)]
    foam = [circle(x, y, 3.8, WHITE, 2) for x, y in ((16, 49), (72, 50), (116, 49))]
    return 128, [
        *[water_curl(x, y, 13, 10) for x, y in crests],
        stream,
        # hide the seam where each crest leaves the surface
        *[line(f"M{x} {y + 5} L{x} {y - 3}", BLUE, 9) for x, y in crests],
        *foam,
        line("M16 62 C40 56 60 68 80 62 C100 56 120 68 144 62", TURQ, 4),
        *[circle(x, y, 3.2, WHITE, 2) for x, y in ((32, 88), (128, 88), (80, 90))],
        teardrop(58, 92, 6, JADE),
        teardrop(102, 92, 6, JADE),
        snail_shell(34, 106, 11),
        jade_bead(80, 112, 11),
        snail_shell(122, 106, 11),
    ]


def tochtli():
    return 128, [
        ellipse(118, 30, 11, 28, WHITE, 4, rotate=50),
        ellipse(100, 28, 12, 28, WHITE, 4, rotate=30),
        ellipse(100, 28, 5, 18, RED, 2.5, rotate=30),
        path("M24 80 C24 58 46 44 72 44 C100 44 124 58 128 80 C132 104 110 120 84 120 "
             "C60 120 44 112 36 102 C28 96 24 88 24 80 Z", WHITE),
        ellipse(96, 92, 14, 10, TAN, 2.5),
        rect(32, 90, 8, 10, WHITE, 2.5),
        rect(40, 90, 8, 10, WHITE, 2.5),
        ellipse(26, 78, 5, 4, RED, 2),
        line("M26 86 Q40 92 56 88", INK, 2.5),
        eye(60, 66, 8),
    ]


def mazatl():
    antler = "M92 46 C84 32 90 20 104 12 M89 34 L70 24 L66 14 M78 28 L82 16 M96 21 L94 12 M102 14 L120 12"
    return 128, [
        band(antler, WHITE, 5),
        path("M108 48 C124 34 144 32 154 36 C148 50 134 60 118 62 Z", TAN),
        path("M114 50 C126 42 138 40 146 40 C142 48 132 54 120 56 Z", WHITE, 2.5),
        path("M14 86 C16 74 28 68 48 62 C62 48 86 42 106 46 C128 52 140 72 136 94 "
             "C132 112 114 122 94 120 L70 110 C56 102 40 102 26 100 C18 98 14 92 14 86 Z", TAN),
        ellipse(18, 84, 6, 6, INK, 2),
        line("M22 96 Q38 100 54 98", INK, 2.5),
        path("M60 62 C70 56 84 56 94 64 C84 66 72 68 60 62 Z", BROWN, 2.5),
        almond(78, 70, 10, 6),
        line("M108 100 Q116 106 126 102", BROWN, 2.5),
    ]


def miquiztli():
    teeth = [rect(x, 88, 9, 12, WHITE, 2.5) for x in (30, 39, 48, 57, 66)]
    return 128, [
        path("M28 58 C28 28 58 10 92 10 C126 10 148 34 146 64 C146 84 136 96 124 100 "
             "L120 116 L72 116 C64 108 52 102 40 100 C28 94 26 78 28 58 Z", WHITE),
        *teeth,
        line("M26 100 L80 100", INK, 4),
        circle(70, 52, 17, INK, 2),
        circle(70, 52, 9, WHITE, 2.5),
        dot(68, 52, 4, RED),
        path("M34 64 L44 70 L34 78 Z", INK, 2),
        line("M88 78 Q100 86 112 78", INK, 2.5),
        line("M104 24 Q120 30 126 44", INK, 2.5),
        circle(118, 72, 8, RED, 2.5),
        dot(118, 72, 3, WHITE),
    ]


def coatl():
    body = "M100 58 C134 46 150 80 126 96 C104 110 74 98 54 106"
    marks = [poly([(x - 5, y), (x, y - 5), (x + 5, y), (x, y + 5)], OCHRE, 2.5)
             for x, y in ((128, 62), (136, 84), (106, 102), (78, 100))]
    return 128, [
        band(body, JADE, 22),
        *marks,
        path("M18 46 C30 28 70 22 96 32 C116 40 120 62 108 76 C98 86 72 84 58 80 L30 80 "
             "C16 76 12 60 18 46 Z", JADE),
        path("M14 62 L64 66 L22 80 Z", RED, 2.5),
        poly([(24, 63), (32, 63), (28, 74)], WHITE, 2.5),
        band("M24 72 L6 76 M6 76 L2 70 M6 76 L2 84", RED, 3),
        path("M62 80 C72 86 96 86 106 76 C98 90 74 92 62 80 Z", OCHRE, 2.5),
        path("M46 36 C60 26 78 28 86 38 C74 36 60 38 50 44 Z", OCHRE, 2.5),
        eye(64, 48, 8),
    ]


def cuetzpallin():
    legs = ("M50 56 L42 34 L30 30 M50 72 L42 94 L30 98 "
            "M98 56 L106 34 L118 30 M98 72 L106 94 L118 98")
    return 128, [
        band(legs, JADE, 6),
        path("M104 56 C132 50 156 70 152 96 C150 112 130 120 118 108 C134 108 142 96 138 84 "
             "C134 72 122 70 104 74 Z", JADE),
        ellipse(76, 64, 40, 15, JADE),
        ellipse(30, 64, 20, 13, JADE),
        *[circle(x, 64, 4, OCHRE, 2) for x in (56, 70, 84, 98)],
        eye(26, 55, 5, -1.5),
        eye(26, 73, 5, -1.5),
    ]


def calli():
    merlons = [rect(x, 8, 12, 14, OCHRE, 2.5) for x in (42, 62, 82, 102)]
    return 128, [
        *merlons,
        poly([(20, 60), (140, 60), (124, 22), (36, 22)], RED),
        *[circle(x, 41, 5, WHITE, 2.5) for x in (52, 72, 92, 112)],
        rect(34, 60, 92, 46, WHITE),
        rect(62, 74, 36, 32, INK, 2),
        line("M44 76 L52 76 M44 86 L52 86 M108 76 L116 76 M108 86 L116 86", TURQ, 4),
        rect(12, 104, 136, 18, TURQ),
        line("M40 113 L120 113", INK, 2.5),
    ]


def ehecatl():
    return 128, [
        path("M74 28 L134 28 L120 8 L90 8 Z", OCHRE),
        *[dot(x, y, 3) for x, y in ((100, 16), (112, 20), (92, 22), (122, 18))],
        path("M60 34 C70 22 110 18 128 28 C146 40 146 72 136 92 C128 108 110 118 92 116 "
             "C76 114 66 102 62 88 Z", BROWN),
        circle(118, 80, 11, OCHRE),
        circle(118, 80, 5, TURQ, 2.5),
        path("M66 44 C44 38 16 44 8 56 C4 64 14 68 24 66 L66 62 Z", RED),
        path("M66 66 L28 70 C18 74 16 84 26 88 C40 92 58 88 68 80 Z", RED),
        poly([(60, 64), (68, 64), (64, 76)], WHITE, 2.5),
        almond(88, 48, 10, 6),
        line("M74 100 Q86 106 98 102", INK, 2.5),
    ]


def cipactli():
    spikes = [poly(p, OCHRE, 2.5) for p in (
        [(86, 36), (96, 16), (106, 30)],
        [(106, 26), (120, 8), (126, 24)],
        [(126, 26), (146, 16), (142, 36)])]
    return 128, [
        *spikes,
        path("M8 58 C8 48 40 44 80 40 C92 26 118 20 136 28 C150 36 152 60 144 80 "
             "C136 96 116 102 100 98 L86 76 L18 72 C10 70 8 64 8 58 Z", JADE),
        teeth_down(18, 84, 73, 6, 11),
        path("M88 80 C78 100 56 110 36 102 C50 98 62 90 74 78 Z", RED),
        line("M30 52 L34 64 M46 50 L50 64 M62 48 L66 62", OCHRE, 3),
        ellipse(14, 54, 3, 2.5, INK, 2),
        path("M96 34 C106 26 122 26 130 34 C120 34 108 36 98 42 Z", OCHRE, 2.5),
        eye(112, 48, 9),
        path("M100 98 L108 112 L122 100 L134 110 L140 90", TAN, 4),
    ]


DAY_SIGNS = [
    ("xochital", xochitl), ("quiahuitl", quiahuitl), ("tecpatl", tecpatl), ("ollin", ollin),
    ("cozcacuahtli", cozcacuauhtli), ("cuauhti", cuauhtli), ("ocelotl", ocelotl),
    ("acatl", acatl), ("malinalli", malinalli), ("ozomatli", ozomatli),
    ("itzcuintli", itzcuintli), ("atl", atl), ("tochtli", tochtli), ("mazatl", mazatl),
    ("miquiztli", miquiztli), ("coatl", coatl), ("cuetzpallin", cuetzpallin),
    ("calli", calli), ("ehecatl", ehecatl), ("cipactli", cipactli),
]


# ---------------------------------------------------------------- day numbers

NUMBER_HEIGHT = 160
COLUMN_WIDTH = 32
DOTS_PER_COLUMN = 5


def day_number(n):
    """Dot numeral: columns of up to five dots, filled left to right.

    Dots sit on one 32 px grid so the columns line up; a short column is
    centred in the height."""
    columns = []
    left = n
    while left > 0:
        columns.append(min(left, DOTS_PER_COLUMN))
        left -= columns[-1]
    items = []
    for c, count in enumerate(columns):
        cx = c * COLUMN_WIDTH + COLUMN_WIDTH / 2
        for i in range(count):
            cy = NUMBER_HEIGHT / 2 + (i - (count - 1) / 2) * COLUMN_WIDTH
            items.append(circle(cx, round(cy, 2), 11, RED))
            items.append(circle(cx, round(cy, 2), 4, OCHRE, 2))
    return len(columns) * COLUMN_WIDTH, items


# ---------------------------------------------------------------- icon

def icon():
    """Sun disc: reads as a round warm badge at 16 px, shows the eye from 48 px."""
    items = []
    for i in range(8):
        a = math.radians(i * 45)
        b = math.radians(i * 45 + 90)
        tip = (32 + 30.5 * math.cos(a), 32 + 30.5 * math.sin(a))
        base1 = (32 + 14 * math.cos(a) + 10 * math.cos(b), 32 + 14 * math.sin(a) + 10 * math.sin(b))
        base2 = (32 + 14 * math.cos(a) - 10 * math.cos(b), 32 + 14 * math.sin(a) - 10 * math.sin(b))
        items.append(poly([tuple(round(v, 2) for v in p) for p in (tip, base1, base2)], RED, 2.5))
    items += [
        circle(32, 32, 19, OCHRE, 2.5),
        circle(32, 32, 11, TURQ, 2.5),
        circle(32, 32, 5, WHITE, 1.5),
        dot(31, 32, 2.5),
    ]
    return svg(64, 64, items, background=False)


def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for slug, draw in DAY_SIGNS:
        height, items = draw()
        assert 108 <= height <= 143, slug
        write(os.path.join(PICTURES, "daysign", slug + ".svg"), svg(W, height, items))
    for n in range(1, 14):
        width, items = day_number(n)
        write(os.path.join(PICTURES, "daynumber", f"{n}.svg"), svg(width, NUMBER_HEIGHT, items))
    write(os.path.join(ICON_DIR, "tonalmatic.svg"), icon())


if __name__ == "__main__":
    main()
