"""Item icons for gear: swords, great swords, katanas, shields, rings, wands, arrows.

Every drawer takes (canvas, t, n, rnd): t is the variant's place in its family's
progression (0 = first, 1 = last), n the variant number and rnd a random source
seeded from the name, so details differ between neighbours but never between runs.
"""

import math

from hints import MATERIALS
from palette import R
from pixel import Mask, circle, ellipse, poly, rect, thick, OUTLINE

# The weapon progression: early variants are plain metals, late ones magical.
WEAPON_TIERS = [
    dict(blade="bronze", guard="bronze", grip="leather", gem=None, glow=None),
    dict(blade="iron", guard="iron", grip="leather", gem=None, glow=None),
    dict(blade="steel", guard="bronze", grip="wood", gem=None, glow=None),
    dict(blade="steel", guard="iron", grip="blue", gem="red", glow=None),
    dict(blade="bone", guard="gold", grip="red", gem="blue", glow=None),
    dict(blade="teal", guard="steel", grip="purple", gem="teal", glow=None),
    dict(blade="gold", guard="gold", grip="red", gem="red", glow=None),
    dict(blade="lava", guard="dark", grip="dark", gem="orange", glow="orange"),
    dict(blade="ice", guard="steel", grip="blue", gem="ice", glow="ice"),
    dict(blade="yellow", guard="purple", grip="dark", gem="yellow", glow="yellow"),
    dict(blade="green", guard="gold", grip="wood", gem="green", glow="lime"),
    dict(blade="dark", guard="blood", grip="dark", gem="blood", glow="purple"),
    dict(blade="pink", guard="gold", grip="purple", gem="pink", glow="pink"),
    dict(blade="cream", guard="gold", grip="cream", gem="ice", glow="gold"),
]


def tier_of(t, tiers=WEAPON_TIERS):
    return tiers[min(len(tiers) - 1, int(t * (len(tiers) - 1) + 0.5))]


def weapon_tier(t, h):
    """Colours of a blade: from the record's material and grade when named, else from the progression."""
    if h and h.get("material"):
        blade, guard, grip, gem, glow = MATERIALS[h["material"]]
        grade = h["grade"]
        if grade == 0 and not glow:
            gem = None
        elif gem is None:
            gem = "red" if grade == 1 else "blue"
        if grade == 2 and not glow:
            glow = blade if blade not in ("iron", "bronze", "steel") else "yellow"
        return dict(blade=blade, guard=guard, grip=grip, gem=gem, glow=glow, style=grade)
    return dict(tier_of(t), style=None)


def diag_pixels(size=32):
    """Each pixel with its along (a) and across (b) coordinate on the bottom-left to top-right diagonal."""
    for y in range(size):
        for x in range(size):
            yield x, y, x - y, x + y - (size - 1)


def sparkles(c, mask, ramp, rnd, count=3):
    """A few glints around a magical item."""
    near = mask.grow().grow().grow()
    pts = sorted((near.grow() - near).p)
    for _ in range(count):
        if not pts:
            return
        x, y = pts[rnd.randrange(len(pts))]
        if 2 <= x <= 29 and 2 <= y <= 29 and c.get(x, y) is None:
            c.put(x, y, ramp[4])
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if c.get(x + dx, y + dy) is None:
                    c.put(x + dx, y + dy, ramp[3])


def _gem(c, x, y, ramp, r=1.6):
    m = circle(x, y, r)
    c.part(m, ramp, "sphere", line=True)
    c.put(int(x - 0.5), int(y - 0.5), ramp[4])


def _blade_colors(b, w, ramp, fuller):
    if b <= -w:
        return ramp[4]
    if b >= w:
        return ramp[1]
    if fuller and b == 0:
        return ramp[2]
    return ramp[3] if b < 0 else ramp[2]


def draw_sword(c, t, n, rnd, h=None):
    tier = weapon_tier(t, h)
    blade, guard, grip = R[tier["blade"]], R[tier["guard"]], R[tier["grip"]]
    tip = 23 + rnd.randint(0, 2)
    base = -8
    w = 1
    fuller = rnd.random() < 0.5
    bl = {}
    for x, y, a, b in diag_pixels():
        if base <= a <= tip:
            ww = w if a < tip - 3 else (0 if a >= tip - 1 else w)
            if -ww <= b <= ww:
                bl[(x, y)] = _blade_colors(b, ww, blade, fuller and a < tip - 5)
    m = Mask(bl)
    c.fill(m, blade[2])
    for (x, y), col in bl.items():
        c.put(x, y, col)
    _hilt(c, rnd, guard, grip, tier, ga=-10, gw=4 + (rnd.randint(0, 1) if tier["style"] is None else tier["style"] // 2), grip_len=7, style=tier["style"])
    if tier["glow"]:
        sparkles(c, m, R[tier["glow"]], rnd, 3)
    c.outline()


def _hilt(c, rnd, guard, grip, tier, ga, gw, grip_len, style=None):
    style = style if style is not None else rnd.randrange(3)
    gm = {}
    for x, y, a, b in diag_pixels():
        if a in (ga - 1, ga, ga + 1) and abs(b) <= gw:
            # Style 1 bends the guard ends toward the blade, style 2 gives it a heavier middle.
            if style == 1 and abs(b) >= gw - 1 and a == ga - 1:
                continue
            if style == 1 and abs(b) >= gw - 1 and a < ga:
                continue
            if style == 2 and abs(b) == gw and a != ga:
                continue
            gm[(x, y)] = (x, y)
    gmask = Mask(gm)
    c.part(gmask, guard, "edge", line=True)
    gr = Mask(
        (x, y) for x, y, a, b in diag_pixels() if ga - 1 - grip_len <= a < ga - 1 and b in (0, 1) and (b == 0 or a % 2 == 0)
    )
    c.part(gr, grip, "edge", line=True)
    pa = ga - 2 - grip_len
    px, py = (pa + 31) / 2 + 0.5, (31 - pa) / 2 + 0.5
    pm = circle(px, py, 1.7)
    c.part(pm, guard, "sphere", line=True)
    if tier["gem"]:
        ca = ga
        _gem(c, (ca + 31) / 2 + 0.5, (31 - ca) / 2 + 0.5, R[tier["gem"]], 1.2)


def draw_wsword(c, t, n, rnd, h=None):
    """A two-handed great sword: broad blade, wide guard, heavy pommel."""
    tier = weapon_tier(t, h)
    blade, guard, grip = R[tier["blade"]], R[tier["guard"]], R[tier["grip"]]
    tip = 24
    base = -5
    notch = rnd.random() < 0.5
    bl = {}
    for x, y, a, b in diag_pixels():
        if base <= a <= tip:
            w = 2 if a < tip - 4 else (1 if a < tip - 1 else 0)
            if notch and b == -2 and a in (6, 7, 12, 13):
                continue
            if -w <= b <= w:
                if b == -w:
                    col = blade[4]
                elif b == w:
                    col = blade[1]
                elif b == 0 and a < tip - 6:
                    col = blade[2]
                else:
                    col = blade[3] if b < 0 else blade[2]
                bl[(x, y)] = col
    m = Mask(bl)
    c.fill(m.grow() - m, OUTLINE)
    for (x, y), col in bl.items():
        c.put(x, y, col)
    _hilt(c, rnd, guard, grip, tier, ga=-7, gw=6, grip_len=8, style=rnd.choice([0, 2]) if tier["style"] is None else [0, 2, 1][tier["style"]])
    if tier["glow"]:
        sparkles(c, m, R[tier["glow"]], rnd, 4)
    c.outline()


def draw_jsword(c, t, n, rnd, h=None):
    """A katana: thin curved blade, round guard, long wrapped grip."""
    tier = weapon_tier(t, h)
    blade, guard, grip = R[tier["blade"]], R[tier["guard"]], R[tier["grip"]]
    base, tip = -6, 25
    bl = {}
    for x, y, a, b in diag_pixels():
        if base <= a <= tip:
            s = (a - base) / (tip - base)
            off = -int(round(3.2 * s * s))
            if a >= tip - 1:
                lo, hi = off, off
            else:
                lo, hi = off - 1, off
            if lo <= b <= hi:
                bl[(x, y)] = blade[4] if b == lo and lo != hi else (blade[2] if a >= tip - 1 else blade[3])
                if b == hi and lo != hi and (a + n) % 7 == 0:
                    bl[(x, y)] = blade[4]
    m = Mask(bl)
    c.fill(m.grow() - m, OUTLINE)
    for (x, y), col in bl.items():
        c.put(x, y, col)
    ga = -8
    gx, gy = (ga + 31) / 2 + 0.5, (31 - ga) / 2 + 0.5
    c.part(ellipse(gx, gy, 2.6, 2.6), guard, "sphere", line=True)
    wrap = Mask((x, y) for x, y, a, b in diag_pixels() if -19 <= a <= -10 and b in (0, 1))
    c.part(wrap, grip, "flat", line=True)
    for x, y, a, b in diag_pixels():
        if (x, y) in wrap and (a + b) % 4 == 0:
            c.put(x, y, R["cream"][3])
    pa = -20
    c.part(circle((pa + 31) / 2 + 0.5, (31 - pa) / 2 + 0.5, 1.3), guard, "sphere", line=True)
    if tier["glow"]:
        sparkles(c, m, R[tier["glow"]], rnd, 3)
    c.outline()


SHIELD_TIERS = [
    dict(shape="round", face="wood", rim="iron", emblem="boss", ecol="iron"),
    dict(shape="round", face="leather", rim="bronze", emblem="boss", ecol="bronze"),
    dict(shape="heater", face="iron", rim="iron", emblem="cross", ecol="stone"),
    dict(shape="heater", face="red", rim="iron", emblem="band", ecol="gold"),
    dict(shape="heater", face="blue", rim="steel", emblem="cross", ecol="gold"),
    dict(shape="kite", face="steel", rim="gold", emblem="star", ecol="red"),
    dict(shape="kite", face="green", rim="gold", emblem="chevron", ecol="cream"),
    dict(shape="heater", face="gold", rim="gold", emblem="gem", ecol="red"),
    dict(shape="round", face="lava", rim="dark", emblem="gem", ecol="orange"),
    dict(shape="kite", face="ice", rim="steel", emblem="gem", ecol="ice"),
    dict(shape="tower", face="purple", rim="gold", emblem="star", ecol="yellow"),
    dict(shape="tower", face="dark", rim="blood", emblem="eye", ecol="blood"),
    dict(shape="heater", face="cream", rim="gold", emblem="wing", ecol="gold"),
]


def shield_mask(shape):
    if shape == "round":
        return circle(16, 16.5, 12.5)
    if shape == "tower":
        return poly([(6, 4), (26, 4), (26, 22), (16, 29), (6, 22)])
    if shape == "kite":
        return poly([(16, 2.5), (26, 8), (24, 17), (16, 29.5), (8, 17), (6, 8)])
    pts = [(5, 4), (27, 4), (27, 13)]
    for i in range(1, 8):
        s = i / 8
        pts.append((27 - 11 * s, 13 + 16 * math.sin(s * math.pi / 2)))
    pts.append((16, 29.5))
    for i in range(7, 0, -1):
        s = i / 8
        pts.append((5 + 11 * s, 13 + 16 * math.sin(s * math.pi / 2)))
    pts.append((5, 13))
    return poly(pts)


def erode(m, k=1):
    for _ in range(k):
        m = m - m.edge()
    return m


SHIELD_EMBLEMS = {"dawn": "star", "tempest": "band", "ember": "gem", "glacier": "gem", "thunder": "chevron", "twilight": "star", "starfall": "star", "abyss": "eye", "seraph": "wing", "eternity": "gem"}


def shield_tier(t, h):
    """Shape and colours of a shield: from its name (buckler, shield, tower, aegis; material) when known."""
    if h and h.get("material"):
        metal, guard, _, gem, glow = MATERIALS[h["material"]]
        name = h["name"]
        shape = "round" if "buckler" in name else "tower" if "tower" in name else "kite" if "aegis" in name else "heater"
        if "aegis" in name:
            return dict(shape=shape, face=metal, rim=guard if guard != metal else "gold", emblem=SHIELD_EMBLEMS.get(h["material"], "gem"), ecol=gem or "gold")
        face = {"bronze": "wood", "iron": "iron", "steel": "blue", "silver": "steel"}.get(h["material"], metal)
        emblem = {"round": "boss", "heater": "cross", "tower": "band"}[shape]
        return dict(shape=shape, face=face, rim=metal if face != metal else guard, emblem=emblem, ecol=guard if guard != metal else "gold")
    return SHIELD_TIERS[min(len(SHIELD_TIERS) - 1, int(t * (len(SHIELD_TIERS) - 1) + 0.5))]


def draw_shield(c, t, n, rnd, h=None):
    tier = shield_tier(t, h)
    outer = shield_mask(tier["shape"])
    inner = erode(outer, 2)
    c.part(outer, R[tier["rim"]], "edge")
    c.part(inner, R[tier["face"]], "sphere", center=(13, 11), radius=(16, 18), levels=[(0.1, 1), (0.55, 2), (0.9, 3), (9, 3)])
    c.fill(inner.edge().where(lambda x, y: (x, y - 1) not in inner or (x - 1, y) not in inner), R[tier["rim"]][1])
    if tier["face"] == "wood":
        for x in (11, 16, 21):
            c.fill(Mask(q for q in inner.p if q[0] == x), R["wood"][1])
    e, ec = tier["emblem"], R[tier["ecol"]]
    # Neighbours in the same tier differ by studs on the rim and the emblem's colour.
    if n % 3 == 1:
        for x, y in sorted(outer.edge().p):
            if (x * 7 + y * 3) % 9 == 0 and (x, y) in (outer - inner).p:
                c.put(x, y, R["gold"][4])
    if n % 3 == 2 and e not in ("boss",) and not (h and h.get("material")):
        ec = R[["gold", "steel", "red", "cream", "blue"][(n // 3) % 5]]
    cx, cy = 16, 15
    if e == "boss":
        c.part(circle(16, 16.5, 3.5), ec, "sphere", line=True)
    elif e == "cross":
        c.part((rect(15, 8, 16, 23) | rect(10, 13, 21, 14)) & inner, ec, "edge", line=True)
    elif e == "band":
        c.part(Mask(q for q in inner.p if -3 <= q[0] - q[1] <= 2), ec, "edge", line=True)
    elif e == "star":
        c.part(star_mask(16, 15, 6, 2.6, 5), ec, "edge", line=True)
    elif e == "chevron":
        c.part(Mask(q for q in inner.p if 0 <= q[1] - 10 - abs(q[0] + 0.5 - 16) * 0.8 <= 3), ec, "edge", line=True)
    elif e == "gem":
        c.part(poly([(16, 9), (21, 15), (16, 22), (11, 15)]), ec, "sphere", line=True)
        c.put(14, 13, ec[4])
    elif e == "eye":
        c.part(ellipse(16, 15, 6, 3.5), R["cream"], "flat", line=True)
        c.part(circle(16, 15, 2.5), ec, "sphere")
        c.put(16, 15, OUTLINE)
    elif e == "wing":
        for s in (-1, 1):
            m = Mask((int(16 + s * (dx + 1)) - (1 if s < 0 else 0), 11 + dy) for dy in range(0, 8) for dx in range(0, 7 - dy))
            c.part(m & inner, ec, "edge", line=True)
    c.outline()


def star_mask(cx, cy, r0, r1, k, rot=-90):
    pts = []
    for i in range(2 * k):
        r = r0 if i % 2 == 0 else r1
        a = math.radians(rot + i * 180 / k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


RING_GEMS = ["red", "blue", "green", "purple", "gold", "ice", "pink", "orange", "teal", "blood", "lime", "dark"]


ABILITY_GEMS = ["orange", "gold", "lime", "red", "yellow", "green", "blue", "bronze", "pink", "blood", "purple", "steel", "gold", "teal", "ice", "red", "orange", "dark", "bone", "yellow"]


def draw_ring(c, t, n, rnd, h=None):
    band = R["gold"] if n % 3 != 1 else R["steel"]
    if t > 0.7:
        band = R["gold"]
    gem = R[RING_GEMS[(n - 1) % len(RING_GEMS)]]
    style = (n - 1) // len(RING_GEMS) % 3
    if h and "crown" in h["name"]:
        from items_goods import _crown

        _crown(c, "dark")
        c.outline()
        return
    if h and h.get("fx2"):
        # The special rings: each ability its own stone, all in the signet setting on gold.
        band, style = R["gold"], 1
        gem = R[ABILITY_GEMS[(n - 1) % len(ABILITY_GEMS)]]
    elif h and h.get("material"):
        metal, _, _, mgem, _ = MATERIALS[h["material"]]
        band = R[metal]
        if "power" in h["name"]:
            gem, style = R["red"], 2 if h["grade"] == 2 else 0
        elif "guard" in h["name"]:
            gem, style = R["blue"], 2 if h["grade"] == 2 else 0
        else:
            gem, style = R[mgem or "purple"], 1
    outer = ellipse(16, 20, 10, 8.5)
    inner = ellipse(16, 20.5, 6.5, 5)
    m = outer - inner
    c.part(m, band, "sphere", center=(16, 20), radius=(10, 8.5), levels=[(0.0, 1), (0.4, 2), (0.8, 3), (9, 4)])
    if style == 0:
        c.part(rect(13, 9, 18, 12), band, "edge", line=True)
        g = circle(16, 8.5, 4)
        c.part(g, gem, "sphere", line=True)
        c.put(14, 6, gem[4])
        c.put(15, 6, gem[4])
    elif style == 1:
        c.part(rect(12, 10, 19, 12), band, "edge", line=True)
        g = poly([(16, 2.5), (21.5, 8), (16, 13.5), (10.5, 8)])
        c.part(g, gem, "sphere", line=True)
        c.put(14, 6, gem[4])
    else:
        c.part(rect(11, 10, 20, 12), band, "edge", line=True)
        for dx in (-5, 0, 5):
            c.part(circle(16 + dx, 9, 2.2), gem, "sphere", line=True)
            c.put(15 + dx, 8, gem[4])
    if t > 0.6:
        sparkles(c, outer, gem, rnd, 2 + int(t * 3))
    c.outline()


WAND_ORBS = ["red", "yellow", "ice", "purple", "green", "pink", "orange", "teal", "blood", "gold"]


def draw_wand(c, t, n, rnd, h=None):
    orb = R[WAND_ORBS[(n - 1) % len(WAND_ORBS)]]
    shaft = R["wood"] if t < 0.5 else R["dark"] if t < 0.8 else R["gold"]
    style = (n - 1) // len(WAND_ORBS) % 3
    if h and h.get("fx1"):
        fx = h["fx1"].lower()
        orb = R["red" if "fire" in fx else "yellow" if "thunder" in fx else "ice" if "ice" in fx else "purple"]
        rank = h["rank"] if h["rank"] is not None else 9
        style = 0 if rank < 4 else 1 if rank < 7 else 2
        shaft = R["wood"] if rank < 4 else R["dark"] if rank < 7 else R["gold"]
        t = rank / 9
        if "abyssal" in h["name"]:
            shaft, style, t = R["dark"], 2, 1.0
    sm = Mask((x, y) for x, y, a, b in diag_pixels() if -22 <= a <= 12 and b in (0, 1) and (b == 0 or a % 3 != 0))
    c.part(sm, shaft, "edge", line=True)
    for x, y, a, b in diag_pixels():
        if a in (-6, -5) and b in (-1, 0, 1, 2):
            c.put(x, y, R["gold"][3] if b < 1 else R["gold"][1])
    ox, oy = 23.5, 8.5
    if style == 0:
        c.part(circle(ox, oy, 5), orb, "sphere", line=True)
        c.put(21, 6, orb[4])
        c.put(22, 6, orb[4])
    elif style == 1:
        c.part(poly([(ox, oy - 7), (ox + 4, oy), (ox, oy + 6), (ox - 4, oy)]), orb, "sphere", line=True)
        c.put(int(ox) - 1, int(oy) - 3, orb[4])
    else:
        ring = circle(ox, oy, 5.5) - circle(ox + 1.5, oy - 1.5, 4.2)
        c.part(ring, R["gold"], "sphere", line=True)
        c.part(circle(ox - 0.5, oy + 0.5, 2.5), orb, "sphere", line=True)
    sparkles(c, circle(ox, oy, 5), orb, rnd, 2 + int(t * 3))
    c.outline()


def draw_arrow(c, t, n, rnd, h=None):
    tips = ["iron", "iron", "steel", "bronze", "gold", "ice", "lava", "teal", "purple", "yellow"]
    tip = R[tips[min(len(tips) - 1, int(t * (len(tips) - 1) + 0.5))]]
    if h and h.get("material"):
        tip = R[MATERIALS[h["material"]][0]]
    fl = R[["red", "green", "blue", "cream", "purple", "gold"][(n - 1) % 6]]
    count = 1 + (n - 1) % 3
    for k in range(count):
        off = (k - (count - 1) / 2) * 4
        bo = int(round(off))
        shaft = Mask((x, y) for x, y, a, b in diag_pixels() if -22 <= a <= 14 and b == bo)
        c.part(shaft, R["wood"], "flat", line=True)
        head = Mask((x, y) for x, y, a, b in diag_pixels() if 15 <= a <= 21 and abs(b - bo) <= min(2, (21 - a) // 2))
        c.part(head, tip, "edge", line=True)
        fm = Mask((x, y) for x, y, a, b in diag_pixels() if -23 <= a <= -15 and 1 <= abs(b - bo) <= min(2, 1 + (a + 23) // 3))
        c.part(fm, fl, "edge", line=True)
    c.outline()
