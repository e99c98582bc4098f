#!/usr/bin/env python3
"""Draws the 25 god portraits as SVG in a codex day-glyph manner.

Run from anywhere:  python3 resources/tools/draw_gods.py
Writes resources/pictures/gods/<slug>.svg. The SVGs are committed, so the
build never needs Python; rerun this only after changing a drawing.

The SVG is kept to what QtSvg (SVG Tiny 1.2) draws reliably: plain shapes
with presentation attributes, no CSS, clip paths, gradients or text. Face
paint therefore cannot be clipped by the renderer; instead the face outline
is clipped here, in Python, and the painted bands are emitted as polygons.
"""

import math
import os
import re

from codex_palette import BLUE, BROWN, CREAM, INK, JADE, OCHRE, RED, SKIN, TURQ, WHITE
NONE = "none"

W = 4      # main outline
T = 2.5    # small inner details

# Drawing state. Parts drawn inside a scaling transform (and whole portraits
# shrunk to keep their margin) multiply stroke widths by sw so outlines still
# come out at the common widths on the canvas. s, tx, ty map the current
# local coordinates to the canvas; box collects the canvas extent of all ink.
_ctx = {"sw": 1.0, "s": 1.0, "tx": 0.0, "ty": 0.0,
        "box": [1e9, 1e9, -1e9, -1e9]}


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _style(fill, sw, stroke=INK):
    if sw == 0:
        return 'fill="%s" stroke="none"' % fill
    sw = sw * _ctx["sw"]
    return ('fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"' % (fill, stroke, fmt(sw)))


def pts(points):
    return " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)


def _track(x, y, sw, pad=0.0):
    """Extends the ink extent by a point, padded by half the stroke it carries."""
    k = _ctx["s"]
    half = (sw * _ctx["sw"] / 2.0 if sw else 0.0) + pad
    gx, gy = _ctx["tx"] + k * x, _ctx["ty"] + k * y
    b = _ctx["box"]
    r = half * k
    b[0], b[1] = min(b[0], gx - r), min(b[1], gy - r)
    b[2], b[3] = max(b[2], gx + r), max(b[3], gy + r)


def _track_path(d, sw):
    """Tracks the end and control points of a path: a safe bound for its curves."""
    toks = re.findall(r"[MmLlQqCcAaZz]|-?\d*\.?\d+", d)
    i, cmd, cx, cy, sx, sy = 0, "M", 0.0, 0.0, 0.0, 0.0
    npar = {"M": 2, "L": 2, "Q": 4, "C": 6, "A": 7, "Z": 0}
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            if cmd in "Zz":
                cx, cy = sx, sy
                continue
        n = npar[cmd.upper()]
        vals = [float(v) for v in toks[i:i + n]]
        i += n
        rel = cmd.islower()
        if cmd.upper() == "A":
            ex, ey = vals[5], vals[6]
            ex, ey = (cx + ex, cy + ey) if rel else (ex, ey)
            # an arc bulges by at most its radius beyond its end points
            _track(ex, ey, sw, max(vals[0], vals[1]))
            _track(cx, cy, sw, max(vals[0], vals[1]))
            cx, cy = ex, ey
            continue
        pts_ = [(vals[j], vals[j + 1]) for j in range(0, n, 2)]
        if rel:
            pts_ = [(cx + px, cy + py) for px, py in pts_]
        for px, py in pts_:
            _track(px, py, sw)
        cx, cy = pts_[-1]
        if cmd in "Mm":
            sx, sy = cx, cy
            cmd = "l" if rel else "L"


def poly(points, fill, sw=W):
    for x, y in points:
        _track(x, y, sw)
    return '<polygon points="%s" %s/>' % (pts(points), _style(fill, sw))


def line_(points, sw=W, color=INK):
    for x, y in points:
        _track(x, y, sw)
    return '<polyline points="%s" %s/>' % (pts(points), _style(NONE, sw, color))


def path(d, fill, sw=W, stroke=INK):
    _track_path(d, sw)
    return '<path d="%s" %s/>' % (d, _style(fill, sw, stroke))


def circ(cx, cy, r, fill, sw=W):
    _track(cx, cy, sw, r)
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(float(cx)), fmt(float(cy)),
                                                     fmt(float(r)), _style(fill, sw))


def ell(cx, cy, rx, ry, fill, sw=W, rot=0):
    a = math.radians(rot)
    hw = math.sqrt((rx * math.cos(a)) ** 2 + (ry * math.sin(a)) ** 2)
    hh = math.sqrt((rx * math.sin(a)) ** 2 + (ry * math.cos(a)) ** 2)
    _track(cx - hw, cy - hh, sw)
    _track(cx + hw, cy + hh, sw)
    e = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        fmt(float(cx)), fmt(float(cy)), fmt(float(rx)), fmt(float(ry)), _style(fill, sw))
    if rot:
        return '<g transform="rotate(%s %s %s)">%s</g>' % (fmt(float(rot)), fmt(float(cx)),
                                                          fmt(float(cy)), e)
    return e


def group(items, transform):
    return '<g transform="%s">%s</g>' % (transform, "".join(items))


# ---------------------------------------------------------------- geometry

def clip_half(poly_pts, a, b, c):
    """Keeps the part of a polygon where a*x + b*y + c >= 0."""
    out = []
    n = len(poly_pts)
    for i in range(n):
        p, q = poly_pts[i], poly_pts[(i + 1) % n]
        fp = a * p[0] + b * p[1] + c
        fq = a * q[0] + b * q[1] + c
        if fp >= 0:
            out.append(p)
        if (fp >= 0) != (fq >= 0):
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def clip_convex(poly_pts, region):
    """Clips any polygon by a convex region given clockwise in screen space."""
    res = list(poly_pts)
    n = len(region)
    for i in range(n):
        (x1, y1), (x2, y2) = region[i], region[(i + 1) % n]
        # inside is to the right of the edge direction in y-down coordinates
        a, b = -(y2 - y1), (x2 - x1)
        c = -(a * x1 + b * y1)
        res = clip_half(res, a, b, c)
        if not res:
            break
    return res


def paint(poly_pts, region, fill):
    """A patch of paint inside a shape; drawn without outline."""
    c = clip_convex(poly_pts, region)
    return poly(c, fill, 0) if len(c) >= 3 else ""


def star_pts(cx, cy, r_out, r_in, n, rot=-90):
    res = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        res.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return res


def arc_pts(cx, cy, r, a0, a1, steps=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


# ---------------------------------------------------------------- parts

def smooth(points, steps=6):
    """Turns a closed outline into a dense polygon through Catmull-Rom curves.

    A point given as (x, y, 1) stays a sharp corner: codex noses and lips are
    cut sharp while skulls and chins are round.
    """
    n = len(points)
    P = [(float(p[0]), float(p[1])) for p in points]
    sharp = [len(p) > 2 for p in points]
    out = []
    for i in range(n):
        p0, p1, p2, p3 = P[i - 1], P[i], P[(i + 1) % n], P[(i + 2) % n]
        if sharp[i]:
            p0 = p1
        if sharp[(i + 1) % n]:
            p3 = p2
        for k in range(steps):
            t = k / float(steps)
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t +
                       (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 +
                       (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t +
                       (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 +
                       (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    return out


def blob(points, fill, sw=W):
    return poly(smooth(points), fill, sw)


# A human head in profile, looking left. Everything else is placed around it.
FACE = smooth([(64, 46), (57, 58), (55, 70), (52, 76), (43, 86, 1), (47, 90), (54, 90, 1),
               (51, 96, 1), (57, 99, 1), (51, 102, 1), (52, 109), (58, 116), (72, 119),
               (77, 131, 1), (106, 131, 1), (103, 114), (109, 90), (106, 64), (94, 48)])

# The back of the head, under hair or headdress.
HAIR = smooth([(70, 44), (98, 46), (112, 62), (116, 92), (112, 120, 1), (98, 124, 1),
               (96, 106), (86, 98), (84, 80), (76, 60)])


def eye(x, y, s=1.0):
    d = ("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        fmt(x - 8 * s), fmt(y), fmt(float(x)), fmt(y - 7 * s), fmt(x + 8 * s), fmt(y),
        fmt(float(x)), fmt(y + 6 * s), fmt(x - 8 * s), fmt(y)))
    out = [path(d, WHITE, T), circ(x - 2.5 * s, y, 2.8 * s, INK, 0)]
    return out


def round_eye(x, y, r=6, pupil=None):
    pr = pupil if pupil else r * 0.45
    return [circ(x, y, r, WHITE, T), circ(x - r * 0.3, y, pr, INK, 0)]


def ear_spool(x, y, r=7, fill=TURQ, inner=WHITE):
    return [circ(x, y, r, fill, W), circ(x, y, r * 0.42, inner, T)]


def torso(fill, collar=None, collar2=None):
    out = [poly([(28, 154), (34, 136), (56, 126), (112, 126), (132, 136), (138, 154)], fill)]
    if collar:
        out.append(path("M 50 129 Q 83 156 118 129 L 110 126 Q 83 140 58 126 Z", collar, W))
    if collar2:
        for x in (62, 73, 84, 95, 106):
            y = 134 + (6 if 68 < x < 100 else 2)
            out.append(circ(x, y, 3.2, collar2, T))
    return out


def human(skin=SKIN, hair=INK, paints=(), eye_at=(66, 76), spool=TURQ,
          mouth=True, face=FACE):
    out = []
    if hair:
        out.append(poly(HAIR, hair))
    out.append(poly(face, skin))
    for region, color in paints:
        out.append(paint(face, region, color))
    if paints:
        out.append(poly(face, NONE))
    if hair:
        # hair falls over the back of the skull so it reads as hair, not a cap
        out.append(poly(smooth([(80, 46), (98, 46), (112, 62), (116, 92), (112, 120, 1),
                                (98, 124, 1), (96, 106), (90, 98), (88, 76), (83, 60)]), hair))
    if mouth:
        out.append(line_([(52, 100), (58, 100)], T))
    if eye_at:
        out += eye(eye_at[0], eye_at[1], 1.15)
    if spool:
        out += ear_spool(94, 90, 7, spool)
    return out


def plume(x, y, ang, length, width, fill, sw=W):
    """A single feather: a long oval growing from (x, y) at angle ang (deg)."""
    a = math.radians(ang)
    cx, cy = x + math.cos(a) * length / 2, y + math.sin(a) * length / 2
    return [ell(cx, cy, length / 2, width, fill, sw, ang)]


def plume_fan(cx, cy, angles, length, width, fills, rib=True):
    out = []
    for i, ang in enumerate(angles):
        f = fills[i % len(fills)]
        out += plume(cx, cy, ang, length, width, f)
        if rib:
            a = math.radians(ang)
            out.append(line_([(cx + math.cos(a) * length * 0.25, cy + math.sin(a) * length * 0.25),
                              (cx + math.cos(a) * length * 0.8, cy + math.sin(a) * length * 0.8)], T))
    return out


def flower(x, y, r, petal=RED, heart=OCHRE):
    out = []
    for k in range(4):
        a = math.radians(45 + 90 * k)
        out.append(circ(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.55, petal, T))
    out.append(circ(x, y, r * 0.4, heart, T))
    return out


def star_eye(x, y, r=6):
    """The codex 'eye of night' star: a white eye with a red half-ring."""
    return [circ(x, y, r, RED, T),
            path("M %s %s A %s %s 0 0 1 %s %s Z" % (fmt(x - r), fmt(float(y)), fmt(float(r)),
                                                    fmt(float(r)), fmt(x + r), fmt(float(y))),
                 WHITE, T),
            circ(x, y, r * 0.38, INK, 0)]


def maize(x, y, ang, length=30, width=7):
    """A maize ear pointing at angle ang, its husk leaves wrapped round the base."""
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    cx, cy = x + dx * length * 0.55, y + dy * length * 0.55
    out = [ell(cx, cy, length * 0.45, width, OCHRE, W, ang)]
    for t in (-0.28, -0.1, 0.08, 0.26):
        px, py = x + dx * length * (0.55 + t), y + dy * length * (0.55 + t)
        for k in (-0.5, 0.0, 0.5):
            out.append(circ(px + nx * width * k, py + ny * width * k, 1.5, INK, 0))
    out += leaf(x, y, ang + 28, length * 0.6, width * 1.2, JADE, spines=False)
    out += leaf(x, y, ang - 28, length * 0.6, width * 1.2, JADE, spines=False)
    return out


def flint(x, y, ang, length=40, width=12, eye_=True):
    """Sacrificial flint knife (tecpatl): white over red, with eye and teeth."""
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    tip1 = (x - dx * length / 2, y - dy * length / 2)
    tip2 = (x + dx * length / 2, y + dy * length / 2)
    top = (x + nx * width, y + ny * width)
    bot = (x - nx * width, y - ny * width)
    d_top = "M %s %s Q %s %s %s %s Z" % (fmt(tip1[0]), fmt(tip1[1]),
                                         fmt(x + nx * width * 2), fmt(y + ny * width * 2),
                                         fmt(tip2[0]), fmt(tip2[1]))
    d_bot = "M %s %s Q %s %s %s %s Z" % (fmt(tip1[0]), fmt(tip1[1]),
                                         fmt(x - nx * width * 2), fmt(y - ny * width * 2),
                                         fmt(tip2[0]), fmt(tip2[1]))
    out = [path(d_bot, RED), path(d_top, WHITE)]
    if eye_:
        ex, ey = x - dx * length * 0.12 + nx * width * 0.45, y - dy * length * 0.12 + ny * width * 0.45
        out += [circ(ex, ey, 3.6, WHITE, T), circ(ex - dx * 1.2, ey - dy * 1.2, 1.8, INK, 0)]
        # teeth along the split
        for t in (-0.3, -0.15):
            px, py = x + dx * length * t, y + dy * length * t
            out.append(poly([(px, py), (px + dx * 5, py + dy * 5),
                             (px + dx * 2.5 + nx * 5, py + dy * 2.5 + ny * 5)], WHITE, T))
    return out


# ---------------------------------------------------------------- the gods

GODS = {}


def god(key):
    def reg(fn):
        GODS[key] = fn
        return fn
    return reg


@god("Tonacatecuhtli")
def tonacatecuhtli():
    out = []
    # tall fan of feathers behind: the rich headdress of the old creator
    out += plume_fan(90, 48, [-160, -135, -112, -90, -68, -45, -22], 42, 9,
                     [RED, OCHRE, JADE, RED, OCHRE, JADE, RED])
    out += torso(RED, OCHRE, JADE)
    out += human(SKIN, hair=WHITE)
    # old man's beard
    out.append(path("M 53 106 Q 50 120 60 124 Q 72 126 74 118 L 60 114 Z", WHITE, T))
    out.append(line_([(56, 82), (60, 90)], T))
    # headband with a maize ear on each side
    out.append(poly([(50, 60), (56, 44), (110, 42), (114, 58)], OCHRE))
    out += [circ(x, 51, 3.5, JADE, T) for x in (64, 78, 92, 104)]
    out += maize(60, 46, -128, 34, 7)
    out += maize(74, 44, -102, 34, 7)
    return out


@god("Tlaloc")
def tlaloc():
    out = []
    # heron-feather crown
    out += plume_fan(86, 44, [-150, -128, -106, -84, -62, -40], 36, 7, [WHITE])
    out += torso(BLUE, WHITE, TURQ)
    out += human(BLUE, spool=TURQ, eye_at=None, mouth=False)
    # goggle ring around the eye
    out.append(circ(66, 76, 11, WHITE, W))
    out.append(circ(66, 76, 5, INK, 0))
    out.append(circ(66, 76, 11, NONE, W))
    # curled upper lip and fangs
    out.append(path("M 44 92 Q 40 98 48 100 Q 58 100 68 94 Q 72 88 66 88 Q 62 92 56 92 Z", RED, W))
    out.append(poly([(48, 100), (50, 112), (54, 100)], WHITE, T))
    out.append(poly([(56, 99), (58, 110), (62, 97)], WHITE, T))
    out.append(poly([(50, 58), (54, 44), (110, 42), (114, 58)], RED))
    out += [circ(x, 50, 3.5, WHITE, T) for x in (66, 82, 98)]
    return out


def scaled(items_fn, cx, cy, s, ox, oy):
    """Draws items_fn() scaled by s about (ox, oy), placed at (cx, cy)."""
    saved = dict(_ctx)
    _ctx["sw"] = saved["sw"] / s
    _ctx["s"] = saved["s"] * s
    _ctx["tx"] = saved["tx"] + saved["s"] * (cx - s * ox)
    _ctx["ty"] = saved["ty"] + saved["s"] * (cy - s * oy)
    try:
        items = items_fn()
    finally:
        for k in ("sw", "s", "tx", "ty"):
            _ctx[k] = saved[k]
    return group(items, "translate(%s %s) scale(%s) translate(%s %s)" % (
        fmt(float(cx)), fmt(float(cy)), fmt(float(s)), fmt(-float(ox)), fmt(-float(oy))))


def tube(d, fill, width):
    """A thick outlined band along a path (serpent bodies, water streams)."""
    return [path(d, NONE, width + 2 * W), path(d, NONE, width, fill)]


def cubic_at(p0, p1, p2, p3, t=0.5):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def leaf(x, y, ang, length, width, fill, spines=True):
    """A pointed maguey leaf with spines along its edges."""
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    left, right = [], []
    steps = 6
    for i in range(steps + 1):
        t = i / float(steps)
        w = width * (1 - t) ** 0.8
        px, py = x + dx * length * t, y + dy * length * t
        left.append((px + nx * w, py + ny * w))
        right.append((px - nx * w, py - ny * w))
    out = []
    if spines:
        for i in range(1, steps):
            for side, sgn in ((left, 1), (right, -1)):
                px, py = side[i]
                out.append(poly([(px - dx * 2, py - dy * 2), (px + dx * 2, py + dy * 2),
                                 (px + sgn * nx * 4 + dx * 3, py + sgn * ny * 4 + dy * 3)],
                                INK, 0))
    out.append(poly(left + right[::-1][1:], fill))
    out.append(line_([(x + dx * length * 0.15, y + dy * length * 0.15),
                      (x + dx * length * 0.7, y + dy * length * 0.7)], T))
    return out


def headband(fill, dots=None, y=44):
    out = [poly([(50, y + 16), (55, y + 1), (111, y - 2), (115, y + 14)], fill)]
    if dots:
        out += [circ(x, y + 7, 3.5, dots, T) for x in (64, 78, 92, 105)]
    return out


@god("Quetzalcoatl")
def quetzalcoatl():
    out = []
    # body: feathered coils rising from the lower right into the head
    coil = ((138, 118), (140, 146), (96, 146), (40, 138))
    for t in (0.1, 0.35, 0.6, 0.85):
        x, y = cubic_at(*coil, t=t)
        out += plume(x, y - 4, -120 + 40 * t, 26, 7, TURQ if t < 0.5 else JADE)
    out += plume_fan(116, 74, [-30, 0, 30], 30, 8, [TURQ, JADE, TURQ])
    d = "M 104 84 C 128 92 138 104 138 118 C 140 146 96 146 40 138"
    out += tube(d, JADE, 24)
    for t in (0.2, 0.45, 0.7):
        x, y = cubic_at(*coil, t=t)
        out.append(line_([(x + 3, y - 10), (x - 3, y + 10)], T))
    # crest of long quetzal plumes
    out += plume_fan(94, 40, [-150, -125, -100, -75, -50, -25], 32, 8,
                     [JADE, TURQ, JADE, TURQ, JADE, TURQ])
    # open jaws
    out.append(poly([(28, 70), (86, 74), (110, 84), (86, 90), (40, 94)], RED))
    out.append(blob([(112, 46), (90, 34), (62, 38), (38, 46), (22, 50, 1), (18, 62), (26, 70, 1),
                     (62, 72), (88, 76), (110, 86, 1)], JADE))
    out.append(blob([(110, 86, 1), (86, 90), (42, 92, 1), (34, 100), (44, 108), (80, 108),
                     (108, 100)], OCHRE))
    # belly plates on the lower jaw
    out += [line_([(x, 95), (x - 2, 106)], T) for x in (58, 72, 86, 98)]
    # fangs
    out.append(poly([(34, 70), (38, 86), (44, 71)], WHITE, T))
    out.append(poly([(52, 92), (56, 80), (60, 91)], WHITE, T))
    # forked tongue
    tongue = "M 42 88 Q 26 96 12 92 M 12 92 L 6 86 M 12 92 L 8 100"
    out += [path(tongue, NONE, 8), path(tongue, NONE, 3.5, RED)]
    # snout curl and brow plate
    out.append(path("M 30 50 Q 20 36 32 32 Q 42 32 38 42", NONE, W))
    out.append(blob([(52, 42), (70, 34), (92, 40), (86, 48), (64, 46)], OCHRE, T))
    out += round_eye(72, 56, 9)
    out.append(circ(28, 56, 2.5, INK, 0))
    return out


@god("Tepeyollotl")
def tepeyollotl():
    out = []
    # the mountain he is the heart of
    out.append(blob([(16, 154, 1), (24, 124), (44, 102), (80, 92), (116, 102), (136, 124),
                     (144, 154, 1)], JADE))
    out.append(poly([(16, 140), (144, 140), (146, 154), (14, 154)], RED))
    out += [circ(x, 147, 3, OCHRE, T) for x in (34, 58, 82, 106, 128)]
    # jaguar head
    out.append(circ(100, 30, 11, OCHRE))
    out.append(circ(101, 31, 5, BROWN, 0))
    head = smooth([(86, 26), (114, 38), (124, 64), (118, 92), (100, 108), (72, 108, 1),
                   (66, 96), (42, 96, 1), (24, 90, 1), (20, 76), (28, 66, 1), (34, 50),
                   (56, 34)])
    out.append(poly(head, OCHRE))
    out.append(poly([(24, 84), (56, 84), (68, 96), (42, 96), (24, 90)], RED, T))
    out.append(poly([(28, 84), (32, 94), (36, 84)], WHITE, T))
    out.append(poly([(48, 96), (52, 86), (56, 96)], WHITE, T))
    out.append(blob([(20, 68), (30, 64), (34, 72), (26, 76)], BROWN, T))
    for x, y in ((84, 46), (104, 54), (96, 76), (78, 70), (112, 80), (66, 44),
                 (88, 96), (110, 98), (62, 62)):
        out.append(circ(x, y, 5, BROWN, 0))
        out.append(circ(x, y, 2, OCHRE, 0))
    out.append(path("M 44 50 Q 54 42 66 50", NONE, T))
    out += eye(55, 57, 1.1)
    out += [line_([(30, 78), (18, 72)], T), line_([(32, 80), (18, 82)], T)]
    return out


@god("Huehuecoyotl")
def huehuecoyotl():
    out = []
    out += plume_fan(104, 50, [-105, -80, -55, -30, -5], 40, 8, [RED, TURQ, OCHRE, RED, TURQ])
    out += torso(RED, WHITE)
    # ear
    out.append(poly([(76, 58), (84, 14), (102, 50)], SKIN))
    out.append(poly([(82, 50), (85, 26), (94, 48)], BROWN, 0))
    head = smooth([(72, 48), (100, 46), (116, 64), (118, 92), (110, 118), (94, 130, 1),
                   (76, 124, 1), (70, 110), (52, 106), (28, 102, 1), (22, 96), (28, 90, 1),
                   (48, 84), (60, 64)])
    out.append(poly(head, SKIN))
    out.append(paint(head, [(60, 40), (130, 40), (130, 70), (60, 62)], BROWN))
    out.append(poly(head, NONE))
    # open mouth with hanging tongue
    out.append(poly([(28, 90), (56, 92), (70, 102), (52, 106), (28, 102)], RED, T))
    out.append(path("M 38 102 Q 34 116 44 116 Q 50 112 48 104", RED, T))
    out.append(poly([(32, 91), (35, 98), (39, 91)], WHITE, T))
    out.append(circ(24, 92, 3.5, INK, 0))
    out += eye(62, 74, 1.0)
    # white neck ruff
    out.append(poly([(70, 118), (78, 134), (86, 122), (94, 138), (100, 124), (110, 136),
                     (114, 118), (92, 126)], WHITE, T))
    out += ear_spool(98, 88, 8, TURQ)
    out.append(line_([(98, 96), (98, 104)], T))
    out += plume(98, 104, 90, 14, 4, RED, T)
    return out


@god("Chalchihuitlicue")
def chalchihuitlicue():
    out = []
    # water flowing out from below her, ending in a curl with foam
    d = "M 96 138 C 70 154 40 126 24 140"
    out += torso(TURQ, JADE)
    out += tube(d, BLUE, 16)
    out += [circ(x, y, 3, WHITE, T) for x, y in ((78, 144), (58, 138), (40, 134))]
    out.append(circ(20, 138, 8, BLUE, W))
    out.append(circ(20, 138, 3, WHITE, T))
    out += human(SKIN, spool=JADE)
    # blue-green headdress: wide band, twin bows, tassels hanging in front
    out.append(poly([(48, 58), (52, 30), (114, 30), (116, 60)], TURQ))
    out += [circ(x, 44, 5, WHITE, T) for x in (64, 82, 100)]
    out += [circ(x, 44, 2, JADE, 0) for x in (64, 82, 100)]
    out.append(ell(68, 20, 16, 10, BLUE, W, -20))
    out.append(ell(98, 20, 16, 10, BLUE, W, 20))
    out.append(circ(83, 24, 7, JADE))
    # tassels hanging at the back of the headdress
    for x in (112, 122):
        out.append(line_([(x - 2, 56), (x, 96)], T))
        out.append(poly([(x - 6, 96), (x + 6, 96), (x + 8, 114), (x - 8, 114)], TURQ, T))
        out += [line_([(x + k, 104), (x + k * 1.3, 113)], T) for k in (-3, 3)]
    return out


def crescent(c1, r1, c2, r2, steps=60):
    """The part of circle 1 not covered by circle 2, as a polygon."""
    outer = [p for p in arc_pts(c1[0], c1[1], r1, 0, 360, steps)[:-1]
             if math.hypot(p[0] - c2[0], p[1] - c2[1]) > r2]
    inner = [p for p in arc_pts(c2[0], c2[1], r2, 0, 360, steps)[:-1]
             if math.hypot(p[0] - c1[0], p[1] - c1[1]) < r1]

    def order(pp, c):
        # start just after the largest angular gap so the arc runs unbroken
        ang = sorted(pp, key=lambda p: math.atan2(p[1] - c[1], p[0] - c[0]))
        a = [math.atan2(p[1] - c[1], p[0] - c[0]) for p in ang]
        gaps = [(a[(i + 1) % len(a)] - a[i]) % (2 * math.pi) for i in range(len(a))]
        k = gaps.index(max(gaps))
        return ang[k + 1:] + ang[:k + 1]
    return order(outer, c1) + order(inner, c2)[::-1]


@god("Tecciztecatl")
def tecciztecatl():
    out = []
    # the moon crescent cradling his head
    out.append(poly(crescent((84, 84), 68, (66, 78), 66), WHITE))
    out += torso(BLUE, OCHRE)
    out += human(WHITE, hair=BLUE, spool=OCHRE)
    out.append(line_([(58, 84), (62, 92)], T))
    out.append(line_([(60, 104), (64, 112)], T))
    # a great conch shell worn on the head: spire to the back, knobs on top
    out.append(blob([(50, 52), (52, 34), (70, 20), (100, 16), (128, 22), (150, 34, 1),
                     (126, 48), (96, 56), (66, 58)], WHITE))
    out += [path("M %s 20 Q %s 36 %s 50" % (x, x - 6, x), NONE, T) for x in (102, 116, 130)]
    for x, y in ((88, 17), (102, 16), (116, 19)):
        out.append(poly([(x - 5, y + 2), (x, y - 9), (x + 5, y + 2)], WHITE, T))
    # the spiral whorl at the front
    out.append(circ(66, 38, 15, WHITE))
    out.append(path("M 66 38 m -9 0 a 9 9 0 1 1 9 9 a 5 5 0 1 1 -5 -5 a 2 2 0 1 1 2 2",
                    NONE, T))
    return out


@god("Mayahuel")
def mayahuel():
    out = []
    for i, (ang, ln) in enumerate(((-170, 70), (-146, 80), (-122, 100), (-100, 110),
                                   (-78, 110), (-56, 100), (-34, 80), (-10, 70))):
        out += leaf(82, 124, ang, ln, 11, JADE if i % 2 == 0 else TURQ)
    out += torso(BLUE, WHITE, TURQ)
    out += human(SKIN, spool=WHITE)
    out.append(poly([(48, 58), (54, 40), (112, 38), (116, 56)], WHITE))
    out.append(poly([(50, 52), (52, 46), (114, 44), (115, 50)], BLUE, T))
    out += flower(60, 40, 9, WHITE, BLUE)
    return out


@god("Xiuhtecuhtli")
def xiuhtecuhtli():
    out = []
    # fire burning behind him
    out.append(poly([(104, 154), (112, 108), (124, 122), (128, 78), (140, 100), (146, 64),
                     (154, 104), (154, 154)], RED))
    out.append(poly([(118, 154), (124, 126), (132, 134), (138, 104), (146, 130), (148, 154)],
                    OCHRE, T))
    out += torso(TURQ, RED, OCHRE)
    out += human(OCHRE, spool=TURQ,
                 paints=[([(30, 92), (80, 92), (80, 106), (30, 106)], RED)])
    out.append(line_([(52, 100), (58, 100)], T))
    # turquoise crown rising to a point in front
    out.append(poly([(48, 58), (52, 28), (68, 24), (116, 44), (116, 60)], TURQ))
    for x, y in ((62, 38), (62, 50), (78, 40), (80, 52), (96, 48), (104, 56)):
        out.append(poly([(x - 4, y - 4), (x + 4, y - 4), (x + 4, y + 4), (x - 4, y + 4)],
                        WHITE, T))
    # xiuhtototl, the turquoise bird, perched on the crown's point
    out += plume(70, 18, -30, 26, 5, BLUE, T)
    out += plume(70, 18, -10, 24, 5, TURQ, T)
    out.append(ell(56, 18, 15, 9, TURQ, W, 0))
    out.append(ell(50, 22, 9, 5, RED, T, 0))
    out.append(poly([(58, 14), (76, 8), (70, 20)], BLUE, T))
    out.append(circ(40, 14, 8, TURQ))
    out.append(poly([(33, 12), (22, 16), (33, 18)], OCHRE, T))
    out.append(circ(39, 13, 2, INK, 0))
    return out


@god("Mictlantecuhtli")
def mictlantecuhtli():
    out = []
    # owl feathers: brown, barred with white
    for i, ang in enumerate([-160, -136, -112, -88, -64, -40]):
        out += plume(88, 46, ang, 40, 9, BROWN if i % 2 == 0 else WHITE)
        a = math.radians(ang)
        for t in (0.45, 0.7):
            x, y = 88 + math.cos(a) * 40 * t, 46 + math.sin(a) * 40 * t
            out.append(circ(x, y, 2.2, WHITE if i % 2 == 0 else BROWN, 0))
    # bones crossed as a collar
    out += torso(BROWN)
    for x in (52, 80, 108):
        out.append(ell(x, 140, 12, 4, WHITE, T, -20))
        out += [circ(x - 11, 143, 3.5, WHITE, T), circ(x + 11, 136, 3.5, WHITE, T)]
    # curly black hair with star eyes
    out.append(blob([(84, 44), (110, 50), (122, 76), (120, 106), (106, 122), (96, 112),
                     (92, 80)], INK))
    out += [circ(x, y, 3, WHITE, T) for x, y in ((108, 70), (114, 94), (104, 110))]
    skull = smooth([(64, 42), (52, 56), (50, 72), (42, 84, 1), (50, 90), (48, 100),
                    (54, 114), (72, 120), (92, 116), (104, 100), (108, 76), (100, 52),
                    (84, 40)])
    out.append(poly(skull, WHITE))
    # teeth: bare jaws
    out.append(poly([(48, 94), (70, 94), (70, 110), (52, 110)], WHITE, T))
    out += [line_([(x, 94), (x, 110)], T) for x in (54, 60, 66)]
    out.append(line_([(48, 102), (70, 102)], T))
    out.append(circ(66, 70, 11, INK, 0))
    out.append(circ(64, 70, 5, WHITE, T))
    out.append(circ(62, 70, 2, INK, 0))
    out.append(poly([(48, 82), (54, 78), (54, 88)], INK, 0))
    out += [circ(x, y, 2.5, RED, 0) for x, y in ((84, 58), (90, 86), (80, 104), (72, 50))]
    # pleated paper rosette at the temple
    out.append(circ(96, 56, 12, WHITE))
    out += [line_([(96, 56), (96 + 12 * math.cos(math.radians(a)),
                               56 + 12 * math.sin(math.radians(a)))], T)
            for a in range(0, 360, 45)]
    out.append(circ(96, 56, 4, RED, T))
    # paper banner hanging at the back
    out.append(poly([(110, 82), (136, 80), (136, 122), (110, 118)], WHITE))
    out += [line_([(x, 81), (x, 121)], T) for x in (119, 128)]
    return out


@god("Xochipili")
def xochipili():
    out = []
    out += flower(24, 64, 12, RED, OCHRE)
    out += flower(22, 120, 12, WHITE, RED)
    out += torso(RED, WHITE, OCHRE)
    out += human(RED, spool=OCHRE, mouth=False)
    # smile
    out.append(path("M 50 98 Q 55 103 60 98", NONE, T))
    # bird helmet: the face looks out from under the beak
    out.append(blob([(54, 54), (58, 34), (78, 24), (102, 26), (116, 44), (116, 60, 1),
                     (56, 60, 1)], TURQ))
    out.append(poly([(60, 36), (30, 48), (60, 52)], OCHRE))
    out += round_eye(74, 40, 6)
    out += flower(98, 20, 12, RED, OCHRE)
    out += flower(122, 40, 10, WHITE, RED)
    return out


@god("Patecatl")
def patecatl():
    out = []
    for ang in (-120, -95, -70, -45):
        out += leaf(86, 46, ang, 40, 8, JADE)
    out += torso(WHITE, RED)
    out += human(SKIN, spool=WHITE,
                 paints=[([(30, 40), (62, 40), (62, 140), (30, 140)], RED)])
    out += headband(WHITE, RED)
    # crescent-moon nose plate
    out.append(path("M 34 92 Q 46 114 62 92 Q 48 100 34 92 Z", OCHRE, W))
    # pulque jar with foam spilling over
    out.append(blob([(16, 154, 1), (10, 134), (16, 118, 1), (44, 118, 1), (50, 134),
                     (44, 154, 1)], RED))
    out.append(poly([(14, 128), (46, 128), (49, 138), (11, 138)], OCHRE, T))
    out.append(blob([(10, 118), (14, 106), (22, 110), (30, 102), (38, 110), (48, 104),
                     (50, 118)], WHITE))
    return out


@god("Tezcatlipoca")
def tezcatlipoca():
    out = []
    out += plume_fan(88, 42, [-155, -130, -105, -80, -55], 40, 8, [WHITE, JADE, WHITE, JADE, WHITE])
    out += torso(INK, OCHRE, RED)
    stripes = [([(30, y0), (120, y0), (120, y1), (30, y1)], INK)
               for y0, y1 in ((60, 68), (84, 93), (104, 113))]
    out += human(OCHRE, paints=stripes, spool=OCHRE, mouth=False)
    out.append(line_([(52, 100), (58, 100)], T))
    out += eye(66, 76, 1.15)
    out += headband(RED, WHITE)
    # the smoking mirror at his temple
    out.append(path("M 100 46 Q 112 30 104 20 Q 98 12 108 6", NONE, 9))
    out.append(path("M 100 46 Q 112 30 104 20 Q 98 12 108 6", NONE, 4, WHITE))
    out.append(path("M 108 48 Q 128 36 122 22 Q 118 14 128 10", NONE, 9))
    out.append(path("M 108 48 Q 128 36 122 22 Q 118 14 128 10", NONE, 4, WHITE))
    out.append(circ(106, 62, 14, OCHRE))
    out.append(circ(106, 62, 8, INK, T))
    out.append(path("M 102 58 Q 104 56 107 57", NONE, 2, WHITE))
    return out


@god("Tlazolteotl")
def tlazolteotl():
    out = []
    # spindles wound with cotton stuck in the headdress
    for x0, ang in ((66, -110), (84, -90), (102, -70)):
        a = math.radians(ang)
        x1, y1 = x0 + math.cos(a) * 42, 44 + math.sin(a) * 42
        out.append(line_([(x0, 44), (x1, y1)], 7))
        out.append(line_([(x0, 44), (x1, y1)], 3, BROWN))
        mx, my = x0 + math.cos(a) * 24, 44 + math.sin(a) * 24
        out.append(ell(mx, my, 9, 6, WHITE, T, ang))
        out.append(ell(x0 + math.cos(a) * 36, 44 + math.sin(a) * 36, 5, 2.5, OCHRE, T, ang + 90))
    out += torso(WHITE, RED)
    # her black mouth: full lips painted black, the cheek and chin left bare,
    # so the paint reads as lips and cannot be taken for a beard
    out += human(SKIN, spool=None, mouth=False)
    out.append(path("M 54 93.5 Q 50 96 47 99.5 Q 51 107 60 104 Q 63 99 60 94.5 Z", INK, T))
    out.append(path("M 49 99.5 Q 54 98.8 59 99.5", NONE, 1.2, WHITE))
    # band of unspun cotton
    out.append(blob([(50, 58), (52, 46), (62, 40), (74, 44), (86, 38), (98, 44), (110, 40),
                     (118, 50), (116, 60)], WHITE))
    # cotton ear tufts
    out.append(blob([(88, 84), (96, 80), (104, 86), (102, 98), (96, 104), (88, 98)], WHITE))
    out += [circ(x, y, 2.5, INK, 0) for x, y in ((93, 88), (99, 94))]
    out.append(line_([(96, 104), (96, 116)], T))
    out.append(circ(96, 118, 4, WHITE, T))
    return out


@god("Xipe Totec")
def xipe_totec():
    out = []
    # pointed cap with swallow-tail ribbons at the back
    out.append(poly([(108, 48), (130, 60), (122, 66), (136, 74), (114, 66)], RED))
    out += torso(OCHRE, RED)
    red = [([(58, 40), (72, 40), (72, 130), (58, 130)], RED)]
    out += human(OCHRE, paints=red, spool=RED, eye_at=None, mouth=False)
    # the flayed skin: dotted, with empty eye slit and gaping lips
    out += [circ(x, y, 1.6, BROWN, 0) for x, y in ((80, 70), (84, 110), (78, 100),
                                                     (54, 64), (88, 60), (66, 112))]
    out.append(path("M 57 76 Q 66 70 75 76 Q 66 80 57 76 Z", WHITE, T))
    out.append(line_([(58, 76), (74, 76)], T))
    out.append(ell(54, 100, 8, 6, RED, W))
    out.append(ell(53, 100, 3.5, 2, INK, 0))
    out.append(poly([(52, 52), (78, 4), (112, 50)], RED))
    out.append(poly([(62, 34), (94, 34), (102, 44), (56, 44)], WHITE, T))
    out.append(poly([(72, 16), (84, 16), (88, 24), (68, 24)], WHITE, T))
    out.append(poly([(48, 60), (50, 50), (114, 48), (116, 58)], WHITE))
    return out


@god("Itzpapalotl")
def itzpapalotl():
    out = []

    def wing(sx):
        def X(x):
            return 80 + sx * (x - 80)
        shape = [(X(a), b) for a, b in ((70, 56), (52, 22), (24, 10), (8, 30), (16, 60),
                                        (6, 86), (18, 112), (48, 112), (70, 100))]
        res = []
        # flint blades ringing the wing's edge
        for a, b, ang in ((48, 16, -110), (28, 8, -140), (10, 26, -170), (12, 56, 175),
                          (6, 84, 170), (14, 108, 140), (38, 116, 100)):
            ang2 = ang if sx > 0 else 180 - ang
            res += leaf(X(a) - 4 * math.cos(math.radians(ang2)), b - 4 * math.sin(math.radians(ang2)),
                        ang2, 20, 9, WHITE, spines=False)
        res.append(blob([(X(a), b) for a, b in ((70, 56), (50, 22), (24, 12), (10, 30),
                                                 (18, 60), (8, 86), (20, 110), (48, 110),
                                                 (70, 100))], RED))
        res.append(blob([(X(a), b) for a, b in ((62, 56), (44, 30), (24, 24), (22, 44),
                                                 (36, 62), (20, 84), (30, 100), (58, 92))],
                        OCHRE, T))
        res.append(circ(X(34), 44, 6, TURQ, T))
        res.append(circ(X(36), 88, 6, TURQ, T))
        return res

    out.append(scaled(lambda: wing(1) + wing(-1), 80, 62, 0.84, 80, 62))
    out += torso(INK, RED)
    skull = smooth([(64, 42), (54, 56), (52, 72), (44, 84, 1), (52, 90), (50, 100),
                    (56, 114), (72, 120), (92, 116), (104, 100), (108, 76), (100, 52),
                    (84, 40)])
    out.append(blob([(84, 44), (104, 48), (116, 76), (114, 110), (102, 122), (94, 100),
                     (90, 76)], INK))
    out.append(poly(skull, WHITE))
    out.append(poly([(50, 94), (70, 94), (70, 108), (54, 108)], WHITE, T))
    out += [line_([(x, 94), (x, 108)], T) for x in (56, 63)]
    out.append(line_([(50, 101), (70, 101)], T))
    out.append(circ(68, 70, 10, INK, 0))
    out.append(circ(66, 70, 4.5, WHITE, T))
    out.append(circ(64, 70, 2, INK, 0))
    out.append(poly([(50, 82), (56, 78), (56, 88)], INK, 0))
    # butterfly antennae
    out.append(path("M 62 44 Q 52 20 40 22 Q 34 26 40 30", NONE, W))
    out.append(path("M 74 42 Q 74 14 90 14 Q 96 18 90 22", NONE, W))
    out += ear_spool(96, 86, 7, OCHRE)
    return out


@god("Xolotl")
def xolotl():
    out = []
    # the evening star he stands for
    out += [plume(132, 28, a, 18, 4, WHITE, T)[0] for a in (-90, -20, 50, 120, 190)]
    out += star_eye(132, 28, 9)
    out += torso(RED, OCHRE)
    # ragged ear, torn and hanging
    head = smooth([(84, 44), (106, 50), (118, 78), (114, 110), (98, 126, 1), (76, 122, 1),
                   (70, 108), (40, 104, 1), (26, 98), (22, 86, 1), (30, 80), (50, 72),
                   (62, 54)])
    out.append(poly(head, BROWN))
    out.append(poly([(24, 92), (60, 94), (70, 106), (40, 104), (26, 98)], RED, T))
    out.append(poly([(30, 93), (33, 100), (36, 93)], WHITE, T))
    out.append(poly([(44, 94), (47, 101), (50, 94)], WHITE, T))
    out.append(path("M 36 103 Q 34 118 44 118 Q 50 112 48 104", RED, T))
    out.append(blob([(18, 82), (26, 78), (30, 86), (22, 90)], INK, T))
    out.append(poly([(70, 52), (86, 36), (104, 40), (106, 52), (100, 62), (104, 72),
                     (94, 80), (96, 92), (86, 90), (86, 100), (80, 92), (74, 96),
                     (76, 78)], BROWN))
    out.append(poly([(80, 54), (94, 48), (96, 60), (88, 70), (84, 84), (80, 70)], RED, 0))
    out += eye(58, 72, 1.1)
    out += ear_spool(104, 100, 7, WHITE, INK)
    return out


@god("Chalchihuihtotolin")
def chalchihuihtotolin():
    out = []
    # the turkey's tail spread in display behind him
    out += plume_fan(100, 112, [-100, -78, -56, -34, -12], 48, 10,
                     [BROWN, OCHRE, BROWN, OCHRE, BROWN])
    # body feathers, white-tipped
    out.append(blob([(20, 154, 1), (28, 124), (56, 108), (104, 108), (132, 122),
                     (142, 154, 1)], BROWN))
    for x, y in ((40, 134), (64, 126), (90, 126), (114, 130), (128, 144), (54, 146),
                 (80, 144), (104, 146)):
        out.append(ell(x, y, 9, 5, WHITE, T))
        out.append(ell(x, y - 2, 7, 3, BROWN, 0))
    # neck and head, bare and blue
    out.append(poly([(58, 112), (62, 70), (86, 66), (96, 112)], BLUE))
    out += plume_fan(74, 32, [-130, -100, -70], 22, 6, [JADE, TURQ, JADE])
    out.append(blob([(50, 44), (66, 30), (88, 34), (96, 54), (90, 74), (70, 80), (54, 68)],
                    BLUE))
    # fleshy snood hanging from the brow beside the beak, wattle down the throat
    out.append(blob([(60, 38), (54, 40), (50, 50), (48, 66), (50, 82), (56, 80), (56, 64),
                     (60, 50)], RED))
    out.append(blob([(60, 72), (54, 86), (58, 100), (70, 106), (78, 98), (72, 86),
                     (70, 74)], RED))
    # the hooked beak, drawn last so it stays in view
    out.append(path("M 56 46 Q 40 44 24 54 Q 20 58 24 62 Q 28 58 34 60 Q 46 64 56 62 Z",
                    OCHRE))
    out.append(line_([(30, 58), (54, 55)], T))
    out.append(circ(48, 51, 1.8, INK, 0))
    out += round_eye(72, 50, 7)
    # jade earring and collar of jade beads
    out += ear_spool(88, 64, 6, JADE, WHITE)
    out.append(poly([(85, 70), (91, 70), (94, 82), (82, 82)], JADE, T))
    beads = ((50, 110), (64, 116), (78, 118), (92, 116), (106, 110))
    out.append(path("M 50 110 Q 78 124 106 110", NONE, W))
    out += [circ(x, y, 6, JADE, W) for x, y in beads]
    out += [circ(x, y, 2, WHITE, 0) for x, y in beads]
    return out


@god("Tonatiuh")
def tonatiuh():
    out = []
    cx, cy = 80, 80
    rays = []
    for k in range(8):
        a = math.radians(-90 + 45 * k)
        a1, a2 = a - math.radians(13), a + math.radians(13)
        r_tip = 78 if k % 2 == 0 else 70
        rays.append(poly([(cx + 54 * math.cos(a1), cy + 54 * math.sin(a1)),
                          (cx + r_tip * math.cos(a), cy + r_tip * math.sin(a)),
                          (cx + 54 * math.cos(a2), cy + 54 * math.sin(a2))],
                         RED if k % 2 == 0 else OCHRE))
    out += rays
    # a narrow jewelled rim, so the face fills most of the disc
    out.append(circ(cx, cy, 60, RED))
    out += [circ(cx + 56 * math.cos(math.radians(a)), cy + 56 * math.sin(math.radians(a)),
                 2.6, JADE, T) for a in range(0, 360, 30)]
    out.append(circ(cx, cy, 52, OCHRE))

    def face():
        res = human(RED, hair=INK, spool=JADE,
                    paints=[([(30, 64), (120, 64), (120, 84), (30, 84)], OCHRE)])
        res.append(line_([(52, 100), (58, 100)], T))
        res += eye(66, 76, 1.15)
        res += headband(JADE, OCHRE)
        return res
    out.append(scaled(face, 79, 79, 0.88, 82, 86))
    return out


@god("Xochiquetzal")
def xochiquetzal():
    out = []
    # twin tufts of quetzal plumes, her mark
    out += plume_fan(66, 44, [-150, -128, -106], 44, 8, [JADE, TURQ, JADE])
    out += plume_fan(104, 42, [-74, -52, -30], 44, 8, [JADE, TURQ, JADE])
    out += torso(RED, WHITE, JADE)
    out += human(SKIN, spool=None)
    # red cheek paint of a young woman
    out.append(circ(70, 96, 5, RED, 0))
    out += eye(66, 76, 1.15)
    out += headband(RED)
    out += flower(66, 48, 10, WHITE, RED)
    out += flower(86, 46, 10, OCHRE, RED)
    out += flower(106, 44, 10, WHITE, RED)
    out += flower(96, 92, 11, OCHRE, RED)
    out += flower(22, 80, 12, RED, OCHRE)
    return out


@god("Tlaltecuhtli")
def tlaltecuhtli():
    out = []

    def claw(x, y, sx, sy):
        res = []
        for k in (-1, 0, 1):
            bx = x + sx * k * 8
            res.append(path("M %s %s Q %s %s %s %s" % (
                fmt(float(bx)), fmt(float(y)), fmt(bx + sx * 2), fmt(y + sy * 14),
                fmt(bx + sx * 10), fmt(y + sy * 12)), WHITE, T))
        return res

    # raised arms and squatting legs, each ending in claws
    for sx in (1, -1):
        def X(x):
            return 80 + sx * (x - 80)
        out.append(poly([(X(40), 72), (X(16), 54), (X(16), 34), (X(32), 34), (X(34), 48),
                         (X(52), 60)], JADE))
        out += claw(X(24), 34, -sx, -1)
        out.append(poly([(X(44), 118), (X(18), 122), (X(14), 136), (X(30), 136), (X(32), 130),
                         (X(50), 132)], JADE))
        out += claw(X(22), 136, -sx, 1)
    # curly hair
    out += [circ(x, 34, 10, BROWN) for x in (50, 68, 92, 110)]
    out.append(circ(80, 30, 11, BROWN))
    # the face
    out.append(blob([(36, 40, 1), (124, 40, 1), (130, 90), (120, 150, 1), (40, 150, 1),
                     (30, 90)], OCHRE))
    for x in (58, 102):
        out.append(circ(x, 62, 13, WHITE))
        out.append(circ(x, 62, 6, INK, 0))
        out.append(path("M %s 46 Q %s 40 %s 46" % (x - 14, x, x + 14), NONE, W))
    # gaping mouth full of teeth, a flint blade for a tongue
    out.append(blob([(44, 84, 1), (116, 84, 1), (112, 140, 1), (48, 140, 1)], RED))
    for x in range(50, 110, 12):
        out.append(poly([(x, 86), (x + 6, 98), (x + 12, 86)], WHITE, T))
        out.append(poly([(x, 138), (x + 6, 126), (x + 12, 138)], WHITE, T))
    out += flint(80, 130, 90, 36, 8, eye_=False)
    out.append(circ(80, 78, 4, INK, 0))
    return out


@god("Chalmecatecuhtli")
def chalmecatecuhtli():
    out = []
    out += plume_fan(90, 44, [-140, -115, -90, -65, -40], 38, 8, [RED, INK, RED, INK, RED])
    out += torso(RED, WHITE)
    jaw = [([(30, 93), (78, 93), (78, 140), (30, 140)], WHITE)]
    out += human(SKIN, paints=jaw, spool=WHITE, eye_at=None, mouth=False)
    # bared teeth of a fleshless jaw
    out += [line_([(x, 95), (x, 106)], T) for x in (56, 62, 68)]
    out.append(line_([(52, 100), (72, 100)], T))
    out.append(line_([(60, 112), (76, 112)], T))
    out.append(circ(66, 76, 10, INK, 0))
    out.append(circ(64, 76, 4.5, WHITE, T))
    out.append(circ(62, 76, 2, INK, 0))
    out += headband(INK, WHITE)
    # a thigh bone in the headdress
    out.append(line_([(54, 36), (112, 30)], 11))
    out.append(line_([(54, 36), (112, 30)], 4, WHITE))
    out += [circ(x, y, 5, WHITE, T) for x, y in ((52, 32), (52, 41), (114, 26), (114, 35))]
    # the sacrificial knife held before him
    out += flint(24, 96, -70, 64, 12)
    return out


@god("Centeotl")
def centeotl():
    out = []
    out += torso(OCHRE, JADE, WHITE)
    out += human(OCHRE, spool=JADE)
    out += headband(JADE, OCHRE)
    # young maize ears standing in the headband, husks open at the base
    out += maize(64, 46, -116, 40, 8)
    out += maize(84, 44, -90, 42, 8)
    out += maize(104, 44, -64, 40, 8)
    return out


@god("Tlahuizcalpantecuhtli")
def tlahuizcalpantecuhtli():
    out = []
    # the morning star above him
    out += [plume(120, 24, a, 18, 4, WHITE, T)[0] for a in (-90, -18, 54, 126, 198)]
    out += star_eye(120, 24, 9)
    out += torso(WHITE, RED)
    for x in (48, 74, 100, 124):
        out.append(poly([(x - 6, 128), (x + 6, 128), (x + 8, 152), (x - 6, 152)], RED, 0))
    out.append(poly([(28, 154), (34, 136), (56, 126), (112, 126), (132, 136), (138, 154)], NONE))
    stripes = [([(x0, 30), (x1, 30), (x1, 140), (x0, 140)], RED)
               for x0, x1 in ((30, 56), (76, 88), (100, 120))]
    out += human(WHITE, paints=stripes, spool=RED, mouth=False)
    out.append(line_([(52, 100), (58, 100)], T))
    out += eye(66, 76, 1.15)
    out += headband(RED)
    out += star_eye(70, 50, 5) + star_eye(88, 49, 5) + star_eye(106, 48, 5)
    # dart with a flint point and feathered end
    out.append(line_([(14, 150), (36, 24)], 8))
    out.append(line_([(14, 150), (36, 24)], 3, OCHRE))
    out.append(poly([(31, 28), (39, 6), (43, 30)], WHITE))
    out += plume(16, 140, 120, 14, 4, RED, T) + plume(16, 140, 70, 14, 4, RED, T)
    return out


@god("Citlalicue")
def citlalicue():
    out = []
    # her mantle is the star skirt of the night sky
    out.append(poly([(14, 154), (26, 126), (56, 116), (110, 116), (136, 126), (146, 154)], BLUE))
    for x, y in ((36, 142), (62, 132), (90, 142), (118, 134), (128, 148), (60, 150)):
        out += star_eye(x, y, 6)
    out += human(SKIN, hair=INK, spool=WHITE)
    # star-eyed headdress
    out.append(poly([(48, 58), (52, 24), (114, 24), (116, 60)], BLUE))
    out += star_eye(64, 42, 7) + star_eye(84, 38, 7) + star_eye(104, 40, 7)
    out += [poly(star_pts(x, y, 7, 2.5, 4), WHITE, T)
            for x, y in ((22, 30), (30, 62), (136, 62), (140, 26), (22, 98), (140, 96))]
    return out


GODS_ORDER = [
    "Tonacatecuhtli", "Quetzalcoatl", "Tepeyollotl", "Huehuecoyotl", "Chalchihuitlicue",
    "Tecciztecatl", "Tlaloc", "Mayahuel", "Xiuhtecuhtli", "Mictlantecuhtli", "Xochipili",
    "Patecatl", "Tezcatlipoca", "Tlazolteotl", "Xipe Totec", "Itzpapalotl", "Xolotl",
    "Chalchihuihtotolin", "Tonatiuh", "Xochiquetzal", "Tlaltecuhtli", "Chalmecatecuhtli",
    "Centeotl", "Tlahuizcalpantecuhtli", "Citlalicue",
]


def slug(key):
    return key.lower().replace(" ", "-")


MARGIN = 6.0


def draw(fn):
    """Draws a portrait centred on the canvas, shrunk if it would overrun the margin.

    The first pass only measures; the second redraws with strokes widened by
    the shrink factor so every portrait keeps the same line weight.
    """
    _ctx.update(sw=1.0, s=1.0, tx=0.0, ty=0.0, box=[1e9, 1e9, -1e9, -1e9])
    fn()
    x0, y0, x1, y1 = _ctx["box"]
    room = 160.0 - 2 * MARGIN
    k = min(1.0, room / (x1 - x0), room / (y1 - y0))
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    if k < 1.0:
        # the widened strokes reach a little further out; leave room for them
        k = min(1.0, (room - 2 * (1 / k - 1) * W) / (x1 - x0),
                (room - 2 * (1 / k - 1) * W) / (y1 - y0))
    _ctx.update(sw=1.0 / k, box=[1e9, 1e9, -1e9, -1e9])
    items = fn()
    return group(items, "translate(80 80) scale(%s) translate(%s %s)" % (
        fmt(float(k)), fmt(-cx), fmt(-cy)))


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" '
            'viewBox="0 0 160 160">\n'
            '<rect x="0" y="0" width="160" height="160" fill="%s" stroke="none"/>\n'
            '%s\n</svg>\n' % (CREAM, body.replace("><", ">\n<")))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.join(here, "..", "pictures", "gods")
    os.makedirs(out_dir, exist_ok=True)
    for key in GODS_ORDER:
        with open(os.path.join(out_dir, slug(key) + ".svg"), "w", encoding="ascii") as f:
            f.write(svg(draw(GODS[key])))


if __name__ == "__main__":
    main()
