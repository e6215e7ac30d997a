"""The hero (walking right, and fallen) and the three weapon swing effects."""

import math

from humanoid import figure
from palette import R
from pixel import Canvas, Mask, circle, ellipse, rect, thick, OUTLINE

HERO = dict(skin="skin", hair="wood", cloth="blue", legs="stone", boots="wood", belt="leather", scarf="red", trim="steel")


def hero_walk():
    """Four frames: contact, passing, opposite contact, passing."""
    frames = []
    for step, dy, arm in ((3, 0, 1), (0, -1, 0), (-3, 0, -1), (0, -1, 0)):
        c = figure(HERO, dy=dy, step=step, arm=arm)
        frames.append(c.outline())
    return frames, 8


def hero_dead():
    """The hero fallen on his back (head at the right, face up, eyes shut), then a small soul rising from him."""
    c = Canvas(32, 32)
    skin, hair, cloth = R["skin"], R["wood"], R["blue"]
    c.part(rect(3, 24, 11, 28), R["stone"], "edge", line=True)
    c.part(rect(1, 21, 3, 28), R["wood"], "edge", line=True)
    c.part(rect(10, 22, 20, 28), cloth, "edge", line=True)
    c.fill(rect(14, 22, 14, 28), R["leather"][2])
    c.part(thick(12, 23.5, 19, 23.5, 3), cloth, "edge", line=True)
    c.part(circle(11.5, 23.5, 1.6), skin, "sphere", line=True)
    c.part(rect(19, 23, 21, 28) | thick(20, 28, 15, 29.5, 2), R["red"], "edge", line=True)
    head = ellipse(25.5, 24, 5.5, 5.5)
    c.part(head, skin, "sphere", line=True)
    c.part(head.where(lambda x, y: x >= 28), hair, "sphere", center=(25.5, 24), radius=(5.5, 5.5))
    for ex in (22, 25):
        c.fill(Mask([(ex, 21), (ex + 2, 21), (ex + 1, 22), (ex, 23), (ex + 2, 23)]), OUTLINE)
    c.fill(rect(23, 26, 25, 26), skin[0])
    c.outline()
    frames = [c]
    soul = c.copy()
    wisp = circle(21, 9, 3.5) | circle(19.5, 12.5, 1.8) | circle(18.5, 14.5, 1)
    soul.part(wisp, R["ice"], "sphere", line=True)
    soul.put(20, 8, OUTLINE)
    soul.put(22, 8, OUTLINE)
    frames.append(soul)
    return frames, 2


SWINGS = {
    # kind: (edge ramp, body ramp, radius, greatest thickness, double edge)
    "swing_sword": ("steel", "ice", 18, 6, False),
    "swing_wsword": ("gold", "orange", 20, 9, False),
    "swing_jsword": ("bone", "purple", 19, 4, True),
}


def crescent(cx, cy, r, th, lo, hi):
    """A slash crescent between angles lo..hi (degrees, y up), thickest in the middle."""
    m = Mask()
    for y in range(48):
        for x in range(48):
            dx, dy = x + 0.5 - cx, cy - (y + 0.5)
            a = math.degrees(math.atan2(dy, dx))
            if not lo <= a <= hi:
                continue
            s = (a - lo) / max(1e-6, hi - lo)
            w = th * math.sin(math.pi * s) ** 0.8
            d = math.hypot(dx, dy)
            if r - w <= d <= r:
                m.p.add((x, y))
    return m


def swing(name):
    """A slash sweeping from above the hero down in front of him, over four frames (48x48, hero at the centre)."""
    edge, body, r, th, double = SWINGS[name]
    er, br = R[edge], R[body]
    cx, cy = 24, 24
    spans = [(60, 110), (10, 110), (-50, 95), (-70, 20)]
    frames = []
    for f, (lo, hi) in enumerate(spans):
        c = Canvas(48, 48)
        t = th * (0.6 if f == 0 else 1.0 if f < 3 else 0.7)
        outer = crescent(cx, cy, r, t, lo, hi)
        c.fill(outer, br[2])
        c.fill(crescent(cx, cy, r - t * 0.45, t * 0.35, lo, hi) & outer, br[1])
        c.fill(crescent(cx, cy, r, t * 0.45, lo, hi), er[3])
        c.fill(crescent(cx, cy, r, 1.2, lo + (hi - lo) * 0.1, hi), er[4])
        if double:
            inner = crescent(cx, cy, r - t - 2, t * 0.6, lo + 10, hi - 5)
            c.fill(inner, br[3])
            c.fill(crescent(cx, cy, r - t - 2, 1.0, lo + 10, hi - 5), er[4])
        if f == 3:
            # The last frame thins out so the effect fades instead of stopping.
            c.px = [p if p is None or (i // 48 + i % 48) % 2 else None for i, p in enumerate(c.px)]
        frames.append(c)
    return frames, 20
