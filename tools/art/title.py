"""The title logo "Delve" (320x120) and the title background (320x480, drawn at
half size and doubled so its pixels match the game's)."""

import math

from effects import torch_frames
from palette import R, rng_for
from pixel import Canvas, Mask, circle, ellipse, poly, rect, thick, OUTLINE

GLYPHS = {
    "D": ["######.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "######."],
    "E": ["#######", "##.....", "##.....", "######.", "##.....", "##.....", "##.....", "##.....", "#######"],
    "L": ["##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "#######"],
    "V": ["##...##", "##...##", "##...##", "##...##", "##...##", ".##.##.", ".##.##.", "..###..", "...#..."],
}


def logo(text="DELVE"):
    k = 6
    gw, gh = 7 * k, 9 * k
    gap = k
    width = len(text) * gw + (len(text) - 1) * gap
    c = Canvas(320, 120)
    x0 = (320 - width) // 2
    y0 = 20
    letters = Mask()
    for i, ch in enumerate(text):
        rows = GLYPHS[ch]
        for gy, row in enumerate(rows):
            for gx, v in enumerate(row):
                if v == "#":
                    letters = letters | rect(x0 + i * (gw + gap) + gx * k, y0 + gy * k, x0 + i * (gw + gap) + gx * k + k - 1, y0 + gy * k + k - 1)
    shadow = letters.shift(4, 5)
    thick_outline = letters.grow(True).grow(True)
    c.fill(shadow.grow(True).grow(True), (20, 10, 30, 200))
    c.fill(thick_outline, OUTLINE)
    g = R["gold"]
    for x, y in letters.p:
        t = (y - y0) / gh
        idx = 4 if t < 0.12 else 3 if t < 0.42 else 2 if t < 0.75 else 1
        c.put(x, y, g[idx])
    # A bright top rim and a dark lower rim give the letters a carved bevel.
    for x, y in letters.p:
        if (x, y - 1) not in letters:
            c.put(x, y, g[4])
        elif (x, y + 1) not in letters or (x + 1, y) not in letters:
            c.put(x, y, g[0])
    rnd = rng_for("logo")
    for _ in range(5):
        x, y = rnd.choice(sorted(letters.p))
        if y < y0 + gh // 2:
            c.fill(rect(x - 2, y, x + 2, y) | rect(x, y - 2, x, y + 2), (255, 255, 255, 255))
    # A thin banner with a gem under the word.
    by = y0 + gh + 10
    band = rect(x0 + 10, by, x0 + width - 10, by + 2)
    c.fill(band.grow(), OUTLINE)
    c.fill(band, R["gold"][2])
    c.fill(rect(x0 + 10, by, x0 + width - 10, by), R["gold"][4])
    gem = poly([(160, by - 5), (166, by + 1.5), (160, by + 8), (154, by + 1.5)])
    c.fill(gem.grow(), OUTLINE)
    c.part(gem, R["purple"], "sphere")
    c.put(158, by - 1, R["pink"][4])
    return c


def title_background():
    w, h = 160, 240
    c = Canvas(w, h)
    d, st = R["dark"], R["stone"]
    rnd = rng_for("title_bg")
    for y in range(h):
        for x in range(w):
            row = y // 8
            off = 0 if row % 2 == 0 else 8
            col = d[1]
            if y % 8 == 7 or (x + off) % 16 == 15:
                col = d[0]
            elif y % 8 == 0 or (x + off) % 16 == 0:
                col = d[2]
            c.put(x, y, col)
    for _ in range(60):
        x, y = rnd.randrange(w), rnd.randrange(170)
        if c.get(x, y) == d[1]:
            c.put(x, y, R["moss"][1])
    floor_y = 186
    for y in range(floor_y, h):
        for x in range(w):
            band = (y - floor_y) // 9
            col = st[1] if (x // 20 + band) % 2 else st[0]
            if (y - floor_y) % 9 == 0:
                col = st[2]
            c.put(x, y, col)
    cx = 80
    arch = ellipse(cx, 112, 38, 36) | rect(cx - 38, 112, cx + 37, floor_y)
    c.part(arch, st, "edge")
    for y in range(80, floor_y, 8):
        c.fill(Mask(q for q in arch.p if q[1] == y), st[0])
    for x in range(cx - 38, cx + 38, 12):
        c.fill(Mask(q for q in arch.p if q[0] == x and q[1] > 112), st[0])
    hole = ellipse(cx, 116, 28, 28) | rect(cx - 28, 116, cx + 27, floor_y)
    c.fill(hole, OUTLINE)
    for i, y in enumerate(range(floor_y - 4, 118, -7)):
        half = 27 - i * 3
        if half < 6:
            break
        shade = [st[3], st[2], st[2], st[1], st[1], d[2], d[2], d[1], d[1], d[0]][min(i, 9)]
        c.fill(rect(cx - half, y, cx + half - 1, y + 3), shade)
        c.fill(rect(cx - half, y + 4, cx + half - 1, y + 4), OUTLINE)
    bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    wall_cols = (d[0], d[1], d[2], R["moss"][1])
    for tx in (24, 136):
        for x, y in circle(tx, 100, 30).p:
            dist = math.hypot(x + 0.5 - tx, y + 0.5 - 100)
            if c.get(x, y) not in wall_cols:
                continue
            strength = 1 - dist / 30
            if bayer[y % 4][x % 4] / 16 < strength * 1.4:
                c.put(x, y, R["wood"][2] if strength > 0.55 else R["wood"][1])
        torch = torch_frames()[0][0]
        c.blit(torch, tx - 8, 96)
    # Dithered vignette toward the corners keeps the middle bright.
    for y in range(h):
        for x in range(w):
            dist = math.hypot((x - w / 2) / (w / 2), (y - h / 2) / (h / 2))
            if dist > 1.05 and (x + y) % 2 == 0:
                c.put(x, y, OUTLINE)
            if dist > 1.25:
                c.put(x, y, OUTLINE)
    return c.scaled(2)
