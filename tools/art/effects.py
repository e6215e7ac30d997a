"""Effect pictures (wand projectiles, arrow, enemy shot) and the field pieces
(coin, crystal, chests, entrance and exit)."""

import math

from palette import R, rng_for
from pixel import Canvas, Mask, circle, ellipse, line, poly, rect, thick, OUTLINE


def fire_fx(name):
    """A fireball flying right with a ragged tail."""
    c = Canvas(32, 24)
    rnd = rng_for(name)
    for i in range(7):
        x = 20 - i * 2.6
        r = 6.5 - i * 0.8
        y = 12 + rnd.uniform(-1.2, 1.2)
        c.part(circle(x, y, max(1.2, r)), R["lava"] if i < 3 else R["orange"], "sphere")
    c.part(circle(21, 12, 5), R["lava"], "sphere", levels=[(0.0, 2), (0.5, 3), (9, 4)])
    c.part(circle(22, 11.5, 2.5), R["yellow"], "sphere", levels=[(9, 4)])
    c.outline(R["blood"][0])
    return c


def thunder_fx(name):
    """A horizontal zigzag bolt; the game flips it vertically at random."""
    c = Canvas(48, 24)
    rnd = rng_for(name)
    pts = [(1, 12)]
    x = 1
    while x < 44:
        x += rnd.randint(4, 7)
        pts.append((min(x, 46), 12 + rnd.choice([-6, -4, 4, 6]) * (1 if len(pts) % 2 else -1) // 2))
    glow = Mask()
    core = Mask()
    for a, b in zip(pts, pts[1:]):
        glow = glow | thick(a[0], a[1] + 0.5, b[0], b[1] + 0.5, 4.5)
        core = core | line(*a, *b)
    c.fill(glow, R["yellow"][2])
    c.fill(glow - glow.edge(), R["yellow"][3])
    c.fill(core, R["yellow"][4])
    for _ in range(4):
        i = rnd.randrange(1, len(pts) - 1)
        x0, y0 = pts[i]
        c.fill(line(x0, y0, x0 + rnd.randint(2, 4), y0 + rnd.choice([-4, 4])), R["yellow"][4])
    c.outline(R["purple"][1])
    return c


def thunder_big_fx(name):
    """The strongest thunder: a thick bolt with a bright ball of lightning at its head."""
    c = Canvas(48, 32)
    rnd = rng_for(name)
    pts = [(1, 16)]
    x = 1
    k = 0
    while x < 36:
        x += rnd.randint(4, 6)
        k += 1
        pts.append((x, 16 + (5 if k % 2 else -5)))
    body = Mask()
    for a, b in zip(pts, pts[1:]):
        body = body | thick(a[0], a[1] + 0.5, b[0], b[1] + 0.5, 6)
    c.fill(body, R["purple"][3])
    c.fill(body - body.edge(), R["yellow"][3])
    for a, b in zip(pts, pts[1:]):
        c.fill(thick(a[0], a[1] + 0.5, b[0], b[1] + 0.5, 1.6), R["yellow"][4])
    c.part(circle(39, 16, 8), R["yellow"], "sphere", levels=[(0.0, 2), (0.5, 3), (9, 4)])
    c.fill(circle(38, 15, 3.5), (255, 255, 255, 255))
    c.outline(R["purple"][0])
    return c


def ice_fx(name):
    """A small ice shard pointing right."""
    c = Canvas(16, 10)
    m = poly([(1, 5), (5, 2), (12, 3), (15.5, 5), (12, 7), (5, 8)])
    c.part(m, R["ice"], "edge")
    c.fill(line(5, 4, 13, 4), R["ice"][4])
    c.outline(R["blue"][0])
    return c


def harmless_fx(name):
    """A puff of sparkles: a wand that does nothing."""
    c = Canvas(24, 24)
    rnd = rng_for(name)
    col = R[rnd.choice(["pink", "teal", "gold", "purple"])]
    for _ in range(6):
        x, y = rnd.randint(4, 19), rnd.randint(4, 19)
        c.fill(circle(x, y, rnd.choice([1.5, 2.2])), col[3])
    for x, y in ((12, 12), (6, 7), (18, 16)):
        c.fill(rect(x - 2, y, x + 2, y) | rect(x, y - 2, x, y + 2), col[4])
    c.outline(col[1])
    return c


def arrow_fx(name="arrow"):
    c = Canvas(24, 8)
    c.part(rect(3, 3, 18, 4), R["wood"], "edge")
    c.part(poly([(17, 0.5), (23.5, 4), (17, 7.5)]), R["iron"], "edge")
    c.part(poly([(0.5, 1), (6, 1), (8, 3), (2, 3)]) | poly([(0.5, 7), (6, 7), (8, 5), (2, 5)]), R["red"], "edge")
    c.outline()
    return c


def enemy_shot_fx(name="enemyAttack"):
    c = Canvas(12, 12)
    c.part(circle(6, 6, 4), R["purple"], "sphere", levels=[(0.0, 2), (0.5, 3), (9, 4)])
    c.fill(circle(5, 5, 1.5), R["pink"][4])
    c.outline(R["dark"][0])
    return c


def hit_fx(name="hit"):
    c = Canvas(16, 16)
    m = Mask()
    for a in range(0, 360, 45):
        r = 7 if a % 90 == 0 else 4.5
        m = m | line(8, 8, 8 + r * math.cos(math.radians(a)), 8 + r * math.sin(math.radians(a)))
    c.fill(m.grow(), R["yellow"][3])
    c.fill(m, (255, 255, 255, 255))
    c.outline()
    return c


def wand_fx(name):
    """Picture for a wand's effect name: fire, thunder or ice by its name, else a harmless puff."""
    low = name.lower()
    if "fire" in low or "flame" in low:
        return fire_fx(name)
    if "thunder" in low or "bolt" in low:
        return thunder_big_fx(name) if low.endswith("3") else thunder_fx(name)
    if "ice" in low or "frost" in low:
        return ice_fx(name)
    return harmless_fx(name)


def coin():
    c = Canvas(12, 12)
    c.part(circle(6, 6, 5), R["gold"], "sphere", levels=[(0.0, 1), (0.45, 2), (0.8, 3), (9, 4)])
    c.fill(rect(5, 3, 6, 8), R["gold"][1])
    c.fill(rect(5, 3, 5, 8), R["gold"][4])
    c.outline()
    return c


def crystal():
    c = Canvas(12, 16)
    m = poly([(6, 0.5), (11, 5), (11, 10), (6, 15.5), (1, 10), (1, 5)])
    c.part(m, R["purple"], "edge")
    c.fill(m.where(lambda x, y: x < 6 and y < 9), R["pink"][3])
    c.fill(m.where(lambda x, y: x >= 6 and y >= 8), R["purple"][1])
    c.fill(line(6, 2, 6, 13), R["pink"][4])
    c.outline()
    return c


def chest(opened):
    c = Canvas(32, 32)
    wood, band = R["wood"], R["gold"]
    c.part(rect(4, 17, 27, 28), wood, "edge", line=True)
    c.fill(rect(4, 17, 27, 18), band[2])
    c.fill(rect(4, 25, 27, 25), wood[1])
    if opened:
        c.fill(rect(5, 13, 26, 16), R["dark"][0])
        c.fill(rect(8, 12, 23, 15), R["gold"][3])
        for x in (9, 14, 19):
            c.part(circle(x + 1, 13, 2), R["gold"], "sphere")
        lid = poly([(3, 13), (28, 13), (26, 4), (5, 4)])
        c.part(lid, wood, "vgrad", line=True)
        c.fill(rect(13, 4, 18, 13) & lid, band[1])
        for x, y in ((9, 8), (22, 6), (16, 2)):
            c.fill(rect(x - 1, y, x + 1, y) | rect(x, y - 1, x, y + 1), R["yellow"][4])
    else:
        lid = poly([(3, 17), (28, 17), (27, 10), (22, 7), (9, 7), (4, 10)])
        c.part(lid, wood, "sphere", line=True)
        c.fill(rect(14, 7, 17, 17) & lid, band[3])
        c.fill(rect(4, 16, 27, 17), band[2])
    c.part(rect(14, 17, 17, 22), band, "edge", line=True)
    c.put(15, 20, OUTLINE)
    c.put(16, 20, OUTLINE)
    c.outline()
    return c


def doorway(kind):
    """The entrance (stairs up, at the left) and the exit (stairs down, at the right), 32x64."""
    c = Canvas(32, 64)
    st = R["stone"]
    arch = ellipse(16, 16, 13, 12) | rect(3, 16, 28, 63)
    c.part(arch, st, "edge")
    inner = ellipse(16, 18, 9, 9) | rect(7, 18, 24, 63)
    c.fill(inner, R["dark"][0])
    for y in range(4, 64, 6):
        c.fill(Mask(q for q in (arch - inner).p if q[1] == y), st[0])
    if kind == "exit":
        for i, y in enumerate(range(30, 64, 6)):
            w = 8 + i * 2
            c.part(rect(16 - w // 2 - 1, y, 16 + w // 2, y + 2), R["stone"], "edge")
        c.fill(circle(16, 20, 3), R["orange"][2])
        c.fill(circle(16, 20, 1.5), R["yellow"][4])
    else:
        for i, y in enumerate(range(58, 24, -6)):
            w = 16 - i * 2
            c.part(rect(16 - w // 2, y, 16 + w // 2 - 1, y + 2), R["stone"], "edge")
        c.fill(ellipse(16, 18, 8, 8) - rect(0, 20, 31, 63), R["ice"][1])
    c.outline()
    return c


def torch_frames():
    """A wall torch, three frames of flicker."""
    frames = []
    for f in range(3):
        c = Canvas(16, 24)
        c.part(rect(6, 12, 9, 22), R["wood"], "edge", line=True)
        c.part(rect(5, 11, 10, 13), R["iron"], "edge", line=True)
        h = (6, 7, 5)[f]
        flame = ellipse(8 + (f - 1) * 0.5, 10 - h / 2, 3.5, h / 2 + 1)
        c.part(flame, R["lava"], "sphere", levels=[(0.0, 2), (0.5, 3), (9, 4)])
        c.fill(ellipse(8, 10 - h / 3, 1.5, h / 4 + 0.5), R["yellow"][4])
        c.outline()
        frames.append(c)
    return frames, 8
