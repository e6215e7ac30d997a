"""The pieces every area of the dungeon is built from: wall and ground tiles painted in
neutral greys (the game tints them with the area's palette), wall decorations in their
own colours and a soft glow that the game tints with the area's light."""

import math

from palette import R, rng_for
from pixel import Canvas, Mask, circle, ellipse, line, poly, rect, thick, OUTLINE

# Dark to light; multiplied by an area's tint at run time.
GREY = [(44, 44, 48, 255), (86, 86, 92, 255), (128, 128, 134, 255), (174, 174, 180, 255), (218, 218, 224, 255)]

WALLS = ("bricks", "blocks", "rough")
GROUNDS = ("flags", "cobbles", "tiles")
DECOR = ("moss", "crack", "crystal", "bones", "chain", "banner")


def _speckle(c, name, count, colours, on):
    rnd = rng_for(name)
    for _ in range(count):
        x, y = rnd.randrange(c.w), rnd.randrange(c.h)
        if c.get(x, y) == on:
            c.put(x, y, rnd.choice(colours))


def _cells(name, n, size=32):
    """Jittered cell centres on a torus, for stones that tile seamlessly."""
    rnd = rng_for(name)
    step = size / n
    return [((i + 0.2 + 0.6 * rnd.random()) * step, (j + 0.2 + 0.6 * rnd.random()) * step)
            for j in range(n) for i in range(n)]


def _stones(name, n, face, mortar, light, dark):
    """Irregular stones: each pixel belongs to its nearest centre; borders are mortar."""
    c = Canvas(32, 32)
    pts = _cells(name, n)

    def nearest(x, y):
        best, second, who = 1e9, 1e9, -1
        for k, (px, py) in enumerate(pts):
            dx = min(abs(x - px), 32 - abs(x - px))
            dy = min(abs(y - py), 32 - abs(y - py))
            d = math.hypot(dx, dy)
            if d < best:
                best, second, who = d, best, k
            elif d < second:
                second = d
        return who, second - best

    for y in range(32):
        for x in range(32):
            who, gap = nearest(x + 0.5, y + 0.5)
            if gap < 1.1:
                c.put(x, y, mortar)
                continue
            up, _ = nearest(x + 0.5, (y - 1) % 32 + 0.5)
            down, _ = nearest(x + 0.5, (y + 1) % 32 + 0.5)
            c.put(x, y, light if up != who else dark if down != who else face)
    return c


def wall(style):
    """A 32x32 tile of the back wall in one of the WALLS styles, seamless."""
    g = GREY
    if style == "bricks":
        c = Canvas(32, 32)
        for y in range(32):
            off = 0 if (y // 8) % 2 == 0 else 8
            for x in range(32):
                col = g[1]
                if y % 8 == 7 or (x + off) % 16 == 15:
                    col = g[0]
                elif y % 8 == 0 or (x + off) % 16 == 0:
                    col = g[2]
                c.put(x, y, col)
    elif style == "blocks":
        c = Canvas(32, 32)
        for y in range(32):
            off = 0 if (y // 16) % 2 == 0 else 8
            for x in range(32):
                lx, ly = (x + off) % 16, y % 16
                col = g[1]
                if ly == 15 or lx == 15:
                    col = g[0]
                elif ly == 0 or lx == 0:
                    col = g[3]
                elif ly == 14 or lx == 14:
                    col = (60, 60, 66, 255)
                elif ly == 1 or lx == 1:
                    col = g[2]
                c.put(x, y, col)
    else:
        c = _stones("wall_" + style, 4, g[1], g[0], g[2], (66, 66, 72, 255))
    _speckle(c, "wall_" + style, 12, [g[0], g[2]], g[1])
    return c


def ground(style):
    """A 32x32 tile of floor in one of the GROUNDS styles, lighter than the wall."""
    g = GREY
    if style == "flags":
        c = Canvas(32, 32)
        for y in range(32):
            off = 0 if y < 16 else 8
            for x in range(32):
                col = g[2]
                if y % 16 == 15 or (x + off) % 16 == 15:
                    col = g[1]
                elif y % 16 == 0 or (x + off) % 16 == 0:
                    col = g[3]
                c.put(x, y, col)
    elif style == "cobbles":
        c = _stones("ground_" + style, 5, g[2], g[1], g[3], (106, 106, 112, 255))
    else:
        c = Canvas(32, 32)
        for y in range(32):
            for x in range(32):
                lx, ly = x % 8, y % 8
                base = g[2] if ((x // 8) + (y // 8)) % 2 == 0 else (150, 150, 156, 255)
                col = base
                if lx == 7 or ly == 7:
                    col = g[1]
                elif lx == 0 or ly == 0:
                    col = g[3]
                c.put(x, y, col)
    _speckle(c, "ground_" + style, 14, [g[1], g[3]], g[2])
    return c


def decor(kind):
    """A piece hung on the wall, in its own colours."""
    if kind == "moss":
        c = Canvas(24, 24)
        m = R["moss"]
        rnd = rng_for("deco_moss")
        c.part(ellipse(12, 3, 11, 3), m, "edge")
        for x in range(2, 22, 3):
            h = 5 + rnd.randrange(14)
            c.fill(thick(x + 0.5, 3, x + 0.5 + rnd.uniform(-1, 1), 3 + h, 2), m[2])
            c.put(x, 3 + h, m[3])
        c.outline()
        return c
    if kind == "crack":
        c = Canvas(24, 24)
        pts = [(3, 1), (9, 7), (7, 12), (13, 16), (12, 22)]
        for a, b in zip(pts, pts[1:]):
            c.fill(line(*a, *b), OUTLINE)
        c.fill(line(9, 7, 17, 6), OUTLINE)
        c.fill(line(13, 16, 20, 19), OUTLINE)
        return c
    if kind == "crystal":
        c = Canvas(24, 24)
        ice = R["ice"]
        for x0, top, w in ((5, 6, 5), (11, 1, 6), (17, 9, 4)):
            shard = poly([(x0, 23), (x0 + w / 2, top), (x0 + w, 23)])
            c.part(shard, ice, "edge", line=True)
            c.fill(line(x0 + w / 2, top + 3, x0 + w / 2, 20), ice[4])
        c.outline()
        return c
    if kind == "bones":
        c = Canvas(24, 24)
        b = R["bone"]
        c.part(thick(3, 20, 21, 14, 3), b, "edge", line=True)
        c.part(thick(3, 14, 21, 20, 3), b, "edge", line=True)
        skull = circle(12, 9, 6) | rect(9, 12, 15, 16)
        c.part(skull, b, "sphere", line=True)
        for x in (9, 14):
            c.fill(circle(x, 10, 1.5), OUTLINE)
        c.fill(rect(11, 14, 12, 15), OUTLINE)
        c.outline()
        return c
    if kind == "chain":
        c = Canvas(12, 32)
        iron = R["iron"]
        for k in range(6):
            y = 2 + k * 5
            link = ellipse(6, y + 2, 2.5 if k % 2 == 0 else 1.5, 3) - ellipse(6, y + 2, 1.2 if k % 2 == 0 else 0.5, 1.6)
            c.part(link, iron, "edge")
        c.part(circle(6, 30, 2), iron, "sphere")
        c.outline()
        return c
    if kind == "banner":
        c = Canvas(20, 32)
        red, gold = R["red"], R["gold"]
        c.part(rect(1, 1, 18, 2), R["wood"], "edge", line=True)
        cloth = poly([(3, 3), (17, 3), (17, 30), (10, 25), (3, 30)])
        c.part(cloth, red, "vgrad", line=True)
        c.fill(poly([(8, 9), (12, 9), (12, 15), (10, 18), (8, 15)]), gold[3])
        c.outline()
        return c
    raise ValueError(kind)


def glow():
    """A soft round light, white, fading to nothing at its rim."""
    c = Canvas(64, 64)
    for y in range(64):
        for x in range(64):
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 32) / 32
            if d < 1:
                a = int(round(150 * (1 - d) ** 2))
                if a > 0:
                    c.put(x, y, (255, 255, 255, a))
    return c
