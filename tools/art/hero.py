"""The hero (walking right, and fallen) and the three weapon swing effects."""

import math

from humanoid import figure
from palette import R
from pixel import Canvas, Mask, arc_band, circle, ellipse, line, rect, OUTLINE

HERO = dict(skin="skin", hair="wood", cloth="blue", legs="stone", boots="wood", belt="leather", scarf="red", trim="steel")


def hero_walk():
    """Four frames: contact, passing, opposite contact, passing."""
    frames = []
    for step, dy, arm in ((3, 0, 1), (0, -1, 0), (-3, 0, -1), (0, -1, 0)):
        c = figure(HERO, dy=dy, step=step, arm=arm)
        frames.append(c.outline())
    return frames, 8


def hero_dead():
    """The hero fallen on his back, then a small soul rising from him."""
    body = figure(dict(HERO, eye=None), blink=True)
    lying = body.rotated_cw().flip_v()
    base = Canvas(32, 32)
    x0, y0, x1, y1 = lying.opaque().bbox()
    base.blit(lying, 0, 29 - y1)
    base.outline()
    frames = [base]
    soul = base.copy()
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
