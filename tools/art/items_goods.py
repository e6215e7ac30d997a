"""Item icons for consumables and goods: potions, food, books, eggs, gems, the
reward items (ad, review, tweet), materials, keys and odds and ends.

Same drawer signature as the gear: (canvas, t, n, rnd)."""

import math

from items_gear import sparkles, star_mask
from hints import MATERIALS, THEMES
from palette import R, CYCLE
from pixel import Mask, circle, ellipse, line, poly, rect, thick, OUTLINE

POTION_LIQUIDS = ["red", "red", "pink", "orange", "blood", "purple", "blue", "teal", "gold", "lime"]


def draw_potion(c, t, n, rnd, h=None):
    liquid = R[POTION_LIQUIDS[min(len(POTION_LIQUIDS) - 1, int(t * (len(POTION_LIQUIDS) - 1) + 0.5))]]
    glass = R["ice"]
    shape = (n - 1) % 4
    if h:
        # Potions grow from a small round flask to a tall bottle; elixirs are slim vials of rarer colours.
        name = h["name"]
        if "tonic" in name:
            liquid, shape, t = R["green"], 0, 0.1
        elif "abyssal" in name:
            liquid, shape, t = R["purple"], 2 if "elixir" in name else 1, 1.0
        elif "elixir" in name:
            liquid, shape = R[["blue", "teal", "purple", "pink", "gold", "cream", "ice", "lime", "yellow"][min(8, max(0, n - 11))]], 3
        else:
            liquid, shape = R[["red", "red", "red", "red", "pink", "pink", "blood", "orange", "orange", "gold"][min(9, max(0, n - 1))]], [0, 0, 0, 1, 1, 1, 2, 2, 1, 1][min(9, max(0, n - 1))]
    if shape == 0:
        body = circle(16, 20, 8.5)
        neck = rect(14, 6, 17, 12)
        level = 15
    elif shape == 1:
        body = poly([(9, 28), (23, 28), (23, 14), (20, 11), (12, 11), (9, 14)])
        neck = rect(13, 5, 18, 11)
        level = 16
    elif shape == 2:
        body = poly([(6.5, 28), (25.5, 28), (18, 13), (14, 13)])
        neck = rect(14, 6, 17, 13)
        level = 19
    else:
        body = ellipse(16, 19, 6, 9.5)
        neck = rect(14, 5, 17, 10)
        level = 14
    scale = 0.6 + 0.4 * t
    glass_m = body | neck
    c.fill(glass_m.grow() - glass_m, OUTLINE)
    c.part(glass_m, [glass[1], glass[2], glass[3], glass[3], glass[4]], "sphere", levels=[(0.3, 2), (0.8, 3), (9, 4)])
    liq = body.where(lambda x, y: y >= level + (1 - scale) * 4) - body.edge()
    c.part(liq, liquid, "sphere", center=(15, 18), radius=(10, 10))
    c.fill(liq.where(lambda x, y: (x, y - 1) not in liq), liquid[4])
    c.fill(glass_m.edge().where(lambda x, y: (x + 1, y) not in glass_m), glass[1])
    hx0, hy0, _, _ = body.bbox()
    c.fill(Mask([(hx0 + 2, hy0 + 3), (hx0 + 2, hy0 + 4), (hx0 + 3, hy0 + 2)]) & body, R["ice"][4])
    cork = rect(13, 3, 18, 6) if shape != 3 else rect(13, 2, 18, 5)
    c.part(cork, R["wood"], "edge", line=True)
    if t > 0.75:
        sparkles(c, glass_m, liquid, rnd, 2)
    c.outline()


def _apple(c, col):
    c.part(circle(16, 18, 9), R[col], "sphere", line=True)
    c.part(thick(16, 10, 18, 5, 1.5), R["wood"], "flat", line=True)
    c.part(ellipse(21, 7, 3.5, 2), R["green"], "edge", line=True)


def _bread(c, col):
    m = ellipse(16, 18, 12, 7) | ellipse(16, 15, 10, 7)
    c.part(m, R["leather" if col == "red" else "bronze"], "sphere", line=True)
    for x in (11, 16, 21):
        c.fill(thick(x - 1.5, 13, x + 1.5, 18, 1.2), R["bronze"][4])


def _meat(c, col):
    c.part(thick(8, 24, 14, 18, 3.5), R["bone"], "edge", line=True)
    c.part(circle(7, 25, 2.2) | circle(9, 27, 2.2), R["bone"], "sphere", line=True)
    c.part(ellipse(19, 13, 9, 8), R["blood" if col == "red" else "leather"], "sphere", line=True)
    c.fill(Mask([(15, 9), (16, 9), (17, 8)]), R["leather"][4])


def _cheese(c, col):
    m = poly([(4, 24), (28, 24), (28, 16), (12, 9), (4, 16)])
    c.part(m, R["yellow"], "edge", line=True)
    for x, y, r in ((10, 19, 1.6), (19, 20, 2), (24, 17, 1.2), (15, 15, 1.2)):
        c.fill(circle(x, y, r), R["yellow"][1])
    c.fill(rect(4, 16, 28, 16) & m, R["yellow"][4])


def _fish(c, col):
    body = ellipse(15, 16, 10, 6)
    tail = poly([(23, 16), (29, 10), (28, 22)])
    c.part(tail, R[col], "edge", line=True)
    c.part(body, R[col], "sphere", line=True)
    c.put(9, 14, OUTLINE)
    c.fill(line(13, 12, 13, 20) & body, R[col][1])


def _mushroom(c, col):
    c.part(rect(13, 17, 19, 27), R["cream"], "edge", line=True)
    cap = ellipse(16, 16, 11, 8) - rect(0, 18, 31, 31)
    c.part(cap, R[col], "sphere", line=True)
    for x, y in ((11, 12), (17, 10), (21, 14)):
        c.fill(circle(x, y, 1.5), R["cream"][4])


def _carrot(c, col):
    c.part(poly([(10, 11), (19, 8), (24, 27)]) | circle(14, 10, 4.5), R["orange"], "edge", line=True)
    for a in (-0.6, 0, 0.6):
        c.part(thick(13, 8, 13 + 7 * math.sin(a), 8 - 6 * math.cos(a), 2), R["green"], "edge", line=True)
    c.fill(Mask([(16, 15), (17, 15), (18, 20), (19, 20)]), R["orange"][1])


def _onigiri(c, col):
    m = poly([(16, 4), (28, 24), (4, 24)]) | ellipse(16, 21, 12, 5)
    m = m - m.edge().where(lambda x, y: y < 10)
    c.part(m, R["bone"], "sphere", line=True)
    c.part(rect(11, 18, 20, 26), R["dark"], "flat", line=True)


def _cake(c, col):
    c.part(rect(7, 15, 25, 26), R["cream"], "edge", line=True)
    c.part(rect(7, 15, 25, 18), R[col], "edge")
    for x in (9, 14, 19, 24):
        c.fill(rect(x - 1, 19, x, 20), R[col][2])
    c.part(circle(16, 11, 3), R["red"], "sphere", line=True)
    c.put(17, 7, R["green"][2])


def _pie(c, col):
    c.part(ellipse(16, 20, 13, 7), R["bronze"], "sphere", line=True)
    c.part(ellipse(16, 18, 10, 4.5), R[col], "sphere")
    for x in (9, 14, 19, 24):
        c.fill(line(x, 15, x - 2, 21) & ellipse(16, 18, 10, 4.5), R["bronze"][3])


def _grapes(c, col):
    for x, y in ((12, 12), (17, 12), (22, 12), (14, 17), (19, 17), (12, 22) if False else (16, 22), (17, 26) if False else (11, 17)):
        c.part(circle(x, y, 3.2), R[col], "sphere", line=True)
    c.part(circle(16, 22, 3.2), R[col], "sphere", line=True)
    c.part(thick(17, 9, 19, 4, 1.5), R["wood"], "flat", line=True)
    c.part(ellipse(22, 6, 3, 2), R["green"], "edge", line=True)


def _drumstick_soup(c, col):
    c.part(ellipse(16, 20, 12, 7), R["wood"], "sphere", line=True)
    c.part(ellipse(16, 16, 11, 3), R[col], "flat", line=True)
    c.fill(Mask([(11, 15), (12, 15), (19, 16), (20, 16)]), R[col][4])
    for x in (11, 16, 21):
        c.fill(line(x, 11, x + 1, 8), R["bone"][4])


FOODS = [
    (_apple, "red"),
    (_bread, "gold"),
    (_meat, "red"),
    (_cheese, "yellow"),
    (_fish, "blue"),
    (_mushroom, "red"),
    (_carrot, "orange"),
    (_onigiri, "bone"),
    (_cake, "pink"),
    (_pie, "purple"),
    (_grapes, "purple"),
    (_drumstick_soup, "orange"),
    (_apple, "gold"),
    (_fish, "pink"),
    (_mushroom, "blue"),
    (_cake, "lime"),
    (_meat, "gold"),
    (_pie, "red"),
    (_grapes, "green"),
    (_drumstick_soup, "green"),
]


def _curry(c, col):
    c.part(ellipse(16, 20, 13, 7), R["bone"], "sphere", line=True)
    c.part(ellipse(12, 17, 7, 3.5), R["cream"], "sphere")
    c.part(ellipse(19, 18, 7, 3.5), R["orange"], "sphere")
    c.fill(Mask([(18, 17), (21, 18), (16, 18)]), R["leather"][2])


def _feast(c, col):
    c.part(ellipse(16, 23, 14, 6), R["gold"], "sphere", line=True)
    c.part(ellipse(16, 21, 11, 4), R["cream"], "flat")
    c.part(ellipse(19, 15, 7, 5.5), R["blood"], "sphere", line=True)
    c.part(thick(12, 18, 8, 14, 2.5), R["bone"], "edge", line=True)
    c.part(circle(9, 20, 3.5), R["red"], "sphere", line=True)
    c.part(circle(23, 20, 3), R["lime"], "sphere", line=True)


FOOD_WORDS = [("bread", _bread, "gold"), ("meat pie", _pie, "red"), ("roast", _meat, "red"), ("meat", _meat, "red"), ("stew", _drumstick_soup, "orange"),
              ("apple", _apple, "red"), ("fish", _fish, "blue"), ("rice ball", _onigiri, "bone"), ("pie", _pie, "purple"), ("cake", _cake, "gold"),
              ("curry", _curry, "orange"), ("feast", _feast, "gold"), ("cheese", _cheese, "yellow"), ("mushroom", _mushroom, "red"),
              ("carrot", _carrot, "orange"), ("grape", _grapes, "purple")]


def draw_food(c, t, n, rnd, h=None):
    fn, col = FOODS[(n - 1) % len(FOODS)]
    for word, f, cl in FOOD_WORDS if h else []:
        if word in h["name"]:
            fn, col = f, cl
            break
    fn(c, col)
    if n > len(FOODS):
        sparkles(c, c.opaque(), R["gold"], rnd, 3)
    c.outline()


BOOK_COVERS = ["red", "blue", "green", "purple", "blood", "teal", "dark", "gold", "orange", "pink"]


def draw_book(c, t, n, rnd, h=None):
    cover = R[BOOK_COVERS[(n - 1) % len(BOOK_COVERS)]]
    c.part(rect(9, 6, 26, 27), R["cream"], "edge", line=True)
    c.part(rect(6, 4, 23, 25), cover, "edge", line=True)
    c.part(rect(6, 4, 8, 25), [cover[0], cover[0], cover[1], cover[2], cover[3]], "edge")
    for y in (8, 21):
        c.fill(rect(6, y, 8, y), R["gold"][3])
    c.fill(rect(10, 26, 25, 26), R["cream"][1])
    c.fill(rect(24, 6, 24, 26), R["cream"][2])
    sym = (n - 1) // len(BOOK_COVERS) % 5 if n > 3 else n - 1
    if h:
        # The book's kind decides its emblem (1 weapon, 2 shield, 3 quake, 4 meteor scroll, 5 almanac), its rank the cover.
        kind = h["exp"]
        if kind == 4:
            _meteor_scroll(c, h)
            c.outline()
            return
        sym = {1: 0, 2: 1, 3: 5, 5: 6}.get(kind, 3)
        rank = h["rank"] if h["rank"] is not None else 9
        covers = {0: ["leather", "bronze", "iron", "red", "blue", "teal", "purple", "gold", "blood", "dark"], 1: ["wood", "bronze", "iron", "blue", "teal", "green", "purple", "gold", "ice", "dark"]}
        cover = R[covers.get(sym, ["moss", "wood", "stone", "orange", "red", "blood", "purple", "gold", "lava", "dark"])[rank]]
        if "abyssal" in h["name"]:
            cover = R["dark"]
        if kind == 5:
            cover = R["gold"]
        c.px = [None] * (32 * 32)
        c.part(rect(9, 6, 26, 27), R["cream"], "edge", line=True)
        c.part(rect(6, 4, 23, 25), cover, "edge", line=True)
        c.part(rect(6, 4, 8, 25), [cover[0], cover[0], cover[1], cover[2], cover[3]], "edge")
        for y in (8, 21):
            c.fill(rect(6, y, 8, y), R["gold"][3])
        c.fill(rect(10, 26, 25, 26), R["cream"][1])
        c.fill(rect(24, 6, 24, 26), R["cream"][2])
    g = R["gold"]
    if sym == 0:
        c.part(thick(11, 20, 20, 9, 2), R["steel"], "edge", line=True)
        c.part(thick(11, 14, 17, 20, 1.5), g, "edge", line=True)
    elif sym == 1:
        c.part(poly([(10.5, 9), (20.5, 9), (20.5, 15), (15.5, 21), (10.5, 15)]), g, "edge", line=True)
        c.fill(rect(15, 10, 15, 18), g[1])
    elif sym == 2:
        c.part(poly([(15.5, 7), (20, 14), (19, 20), (12, 20), (11, 14)]), R["orange"], "sphere", line=True)
        c.part(poly([(15.5, 12), (18, 16), (17, 19), (14, 19), (13, 16)]), R["yellow"], "flat")
    elif sym == 3:
        c.part(circle(15.5, 13, 4.5), R["bone"], "sphere", line=True)
        c.part(rect(13, 16, 18, 19), R["bone"], "edge", line=True)
        c.fill(Mask([(13, 13), (14, 13), (17, 13), (18, 13)]), OUTLINE)
    elif sym == 5:
        c.part(poly([(10, 19), (21, 19), (21, 21), (10, 21)]), R["stone"], "edge", line=True)
        c.fill(Mask([(13, 19), (14, 18), (15, 19), (16, 20), (17, 19), (18, 18)]), OUTLINE)
        c.part(circle(15.5, 12.5, 4), R["stone"], "sphere", line=True)
        c.fill(Mask([(15, 10), (16, 11), (15, 12), (16, 13), (15, 14)]), OUTLINE)
    elif sym == 6:
        c.part(ellipse(15.5, 14.5, 4.5, 5.5), R["bone"], "sphere", line=True)
    else:
        c.part(star_mask(15.5, 14, 6, 2.5, 5), g, "edge", line=True)
    c.outline()


def _meteor_scroll(c, h):
    """A meteor scroll: an open scroll with a falling star drawn on it."""
    rank = h["rank"] if h["rank"] is not None else 9
    _scroll(c, ["red", "orange", "purple", "blue", "blood", "teal", "gold", "pink", "dark", "lava"][rank])
    c.fill(rect(9, 11, 22, 20), R["cream"][3])
    c.part(thick(10, 12, 17, 17, 2), R["orange"], "flat")
    c.part(circle(18.5, 17.5, 2.5), R["lava"], "sphere", line=True)


def draw_egg(c, t, n, rnd, h=None):
    base = R[["cream", "bone", "ice", "lime", "pink", "gold", "purple", "orange"][(n - 1) % 8]]
    if h:
        name = h["name"]
        base = R["gold" if "golden" in name else "pink" if "rainbow" in name else "cream" if "lucky" in name else "bone"]
    m = Mask()
    for y in range(4, 29):
        s = (y - 4) / 24
        r = 8.8 * math.sqrt(max(0, 1 - (2 * s - 1.15) ** 2 / 1.33))
        for x in range(32):
            if abs(x + 0.5 - 16) <= r:
                m.p.add((x, y))
    c.part(m, base, "sphere", center=(16, 18), radius=(9, 12))
    spot = R[CYCLE[(n + 3) % len(CYCLE)]]
    pattern = (n - 1) // 8 % 3
    for i in range(7):
        x, y = rnd.randint(10, 21), rnd.randint(9, 25)
        if pattern == 0:
            c.fill(circle(x + 0.5, y + 0.5, rnd.choice([1, 1.5])) & m, spot[2])
    if h and "rainbow" in h["name"]:
        pattern = 1
        c.part(m, base, "sphere", center=(16, 18), radius=(9, 12))
    if h and ("golden" in h["name"] or "fresh" in h["name"]):
        pattern = -1
        c.part(m, base, "sphere", center=(16, 18), radius=(9, 12))
    if h and "lucky" in h["name"]:
        pattern = -1
        c.part(m, base, "sphere", center=(16, 18), radius=(9, 12))
        for x, y in ((13, 15), (18, 20), (15, 23)):
            c.fill((circle(x, y, 1.3) | circle(x + 2, y, 1.3) | circle(x + 1, y - 1.5, 1.3)) & m, R["green"][2])
    if pattern == 1:
        for k, y0 in enumerate((11, 15, 19, 23) if h and "rainbow" in h["name"] else (13, 19)):
            spot = R[["red", "gold", "green", "blue"][k]] if h and "rainbow" in h["name"] else spot
            c.fill(m.where(lambda x, y, y0=y0: y0 <= y + int(1.5 * math.sin(x)) <= y0 + 1), spot[2])
    if pattern == 2:
        c.fill(star_mask(16, 17, 4.5, 2, 5) & m, spot[3])
    c.put(12, 10, base[4])
    c.put(12, 11, base[4])
    if t > 0.8 or (h and ("golden" in h["name"] or "rainbow" in h["name"])):
        sparkles(c, m, R["gold"], rnd, 3)
    c.outline()


GEM_COLS = ["red", "blue", "green", "purple", "gold", "ice", "pink", "orange", "teal", "dark", "lime", "blood"]


def draw_gem(c, t, n, rnd, h=None):
    g = R[GEM_COLS[(n - 1) % len(GEM_COLS)]]
    cut = (n - 1) // len(GEM_COLS) % 4
    if h:
        # The kings' gems take the colour of their king's realm.
        for word, th in (("goblin", "moss"), ("marsh", "marsh"), ("magma", "magma"), ("shadow", "shadow"), ("infernal", "infernal"), ("abyss", "void")):
            if word in h["name"]:
                g = R[{"dark": "purple", "lava": "orange"}.get(THEMES[th][0], THEMES[th][0])]
        cut = (n - 1) % 3
    if cut == 0:
        top = poly([(9, 8), (23, 8), (28, 14), (4, 14)])
        bot = poly([(4, 14), (28, 14), (16, 28)])
        c.part(bot, g, "edge", line=True)
        c.part(top, [g[1], g[2], g[3], g[4], g[4]], "edge", line=True)
        for x0, x1 in ((12, 10), (20, 22)):
            c.fill(line(x0, 15, 16, 26), g[1])
        c.fill(rect(10, 9, 14, 9), g[4])
    elif cut == 1:
        m = poly([(10, 5), (22, 5), (27, 10), (27, 22), (22, 27), (10, 27), (5, 22), (5, 10)])
        c.part(m, g, "edge", line=True)
        inner = poly([(12, 10), (20, 10), (22, 12), (22, 20), (20, 22), (12, 22), (10, 20), (10, 12)])
        c.part(inner, [g[1], g[2], g[3], g[3], g[4]], "sphere")
        c.fill(line(11, 11, 7, 7) | line(21, 11, 25, 7), g[4])
    elif cut == 2:
        m = poly([(16, 3), (25, 16), (16, 29), (7, 16)])
        c.part(m, g, "edge", line=True)
        c.fill(m.where(lambda x, y: x < 16 and y < 16), g[3])
        c.fill(m.where(lambda x, y: x >= 16 and y >= 16), g[1])
        c.fill(line(16, 5, 16, 27), g[4])
    else:
        for (x, y, h) in ((10, 27, 14), (16, 27, 21), (22, 27, 12)):
            m = poly([(x - 3, y), (x + 3, y), (x + 3, y - h + 3), (x, y - h), (x - 3, y - h + 3)])
            c.part(m, g, "hgrad", line=True)
            c.fill(line(x - 1, y - 1, x - 1, y - h + 3), g[4])
    if t > 0.5:
        sparkles(c, c.opaque(), g, rnd, 2)
    c.outline()


def draw_ad(c, t, n, rnd, h=None):
    frame = R[["bronze", "steel", "gold"][(n - 1) % 3]]
    c.part(rect(3, 7, 28, 25), frame, "edge", line=True)
    screen = rect(6, 10, 25, 22)
    c.part(screen, R[["teal", "blue", "purple", "green"][(n - 1) // 3 % 4]], "vgrad", line=True)
    c.part(poly([(13, 12), (21, 16.5), (13, 21)]), R["bone"], "edge", line=True)
    c.part(thick(9, 3, 13, 7, 1.5) | thick(23, 3, 19, 7, 1.5), frame, "flat", line=True)
    c.part(rect(9, 26, 22, 27), frame, "edge", line=True)
    c.outline()


def draw_review(c, t, n, rnd, h=None):
    col = R[["gold", "yellow", "orange", "pink"][(n - 1) % 4]]
    if h and "letter" in h["name"]:
        c.part(rect(3, 8, 28, 25), R["cream"], "edge", line=True)
        c.fill(line(4, 9, 15, 18) | line(27, 9, 16, 18), R["cream"][1])
        c.part(star_mask(16, 18.5, 6, 2.7, 5), col, "edge", line=True)
        c.outline()
        return
    c.part(ellipse(16, 14, 13, 10) | poly([(8, 20), (14, 22), (6, 28)]), R["bone"], "sphere", line=True)
    c.part(star_mask(16, 14.5, 8, 3.6, 5), col, "edge", line=True)
    c.put(14, 11, col[4])
    c.outline()


def draw_tweet(c, t, n, rnd, h=None):
    col = R[["blue", "ice", "teal", "purple"][(n - 1) % 4]]
    if h and "pigeon" in h["name"]:
        col = R["iron"]
    c.part(ellipse(15, 18, 10, 8), col, "sphere", line=True)
    c.part(circle(20, 11, 6), col, "sphere", line=True)
    c.part(poly([(25, 10), (30, 12), (25, 14)]), R["gold"], "edge", line=True)
    c.part(poly([(5, 15), (1.5, 11), (3, 19)]), col, "edge", line=True)
    c.part(ellipse(13, 18, 6, 4), [col[1], col[2], col[3], col[4], col[4]], "edge", line=True)
    c.put(21, 10, OUTLINE)
    c.put(21, 9, OUTLINE)
    c.fill(line(13, 26, 12, 28) | line(17, 26, 18, 28), R["gold"][1])
    c.part(rect(2, 3, 3, 7) | circle(2, 8, 1.5), R["gold"], "flat", line=True)
    c.outline()


def _ore(c, col, rnd):
    m = poly([(5, 22), (8, 12), (15, 7), (24, 9), (28, 18), (24, 26), (11, 27)])
    c.part(m, R["stone"], "sphere", line=True)
    for _ in range(5):
        x, y = rnd.randint(9, 22), rnd.randint(11, 23)
        c.part(rect(x, y, x + 1, y + 1) & m, R[col], "edge")
        c.put(x, y, R[col][4])


def _ingot(c, col, rnd):
    for dy in (0, -7):
        top = poly([(9, 14 + dy), (23, 14 + dy), (27, 19 + dy), (5, 19 + dy)])
        c.part(top | rect(5, 19 + dy, 26, 23 + dy), R[col], "edge", line=True)
        c.fill(rect(10, 15 + dy, 22, 15 + dy), R[col][4])


def _log(c, col, rnd):
    c.part(thick(6, 22, 24, 12, 10), R["wood"], "edge", line=True)
    c.part(ellipse(24, 12, 4, 5.5), R["cream"], "sphere", line=True)
    c.fill(circle(24, 12, 1.5), R["wood"][2])


def _hide(c, col, rnd):
    m = poly([(6, 8), (12, 5), (20, 5), (26, 8), (27, 17), (24, 27), (16, 24), (8, 27), (5, 17)])
    c.part(m, R[col], "sphere", line=True)
    for _ in range(4):
        x, y = rnd.randint(10, 21), rnd.randint(9, 21)
        c.fill(rect(x, y, x + 2, y), R[col][1])


def _bone(c, col, rnd):
    c.part(thick(9, 22, 22, 9, 4), R["bone"], "edge", line=True)
    for x, y in ((7, 21), (10, 24), (21, 7), (24, 10)):
        c.part(circle(x, y, 3), R["bone"], "sphere", line=True)


def _feather(c, col, rnd):
    c.part(poly([(25, 4), (28, 8), (12, 24), (8, 24), (8, 20)]), R[col], "edge", line=True)
    c.fill(line(6, 26, 25, 7), R["bone"][3])
    for i in range(3):
        c.fill(line(13 + 4 * i, 17 - 4 * i, 15 + 4 * i, 19 - 4 * i), R[col][1])


def _cloth(c, col, rnd):
    c.part(rect(6, 9, 26, 24), R[col], "edge", line=True)
    for y in (12, 16, 20):
        c.fill(rect(6, y, 26, y), R[col][1])
    c.part(ellipse(7, 16.5, 3, 8.5), R["wood"], "sphere", line=True)


def _herb(c, col, rnd):
    c.part(thick(16, 28, 16, 12, 1.5), R["green"], "flat", line=True)
    for (x, y, s) in ((11, 16, -1), (21, 13, 1), (11, 8, -1), (21, 20, 1)):
        c.part(ellipse(x, y, 5, 2.5), R[col], "edge", line=True)


def _fang(c, col, rnd):
    for x, h in ((11, 18), (20, 14)):
        c.part(poly([(x - 4, 6), (x + 4, 6), (x + 1, 6 + h), (x, 7 + h)]), R["bone"], "hgrad", line=True)


def _scale(c, col, rnd):
    for x, y in ((10, 11), (21, 11), (16, 20)):
        m = ellipse(x, y, 6, 7) - rect(0, 0, 31, y - 5)
        c.part(ellipse(x, y, 6, 7), R[col], "sphere", line=True)


def _jelly(c, col, rnd):
    m = ellipse(16, 20, 11, 8) | ellipse(16, 16, 8, 8)
    c.part(m, R[col], "sphere", line=True)
    c.fill(Mask([(11, 13), (12, 12), (11, 14)]), R[col][4])


MATERIALS_DRAWN = [
    (_ore, "orange"), (_ingot, "iron"), (_log, "wood"), (_hide, "leather"), (_bone, "bone"),
    (_feather, "red"), (_cloth, "purple"), (_herb, "green"), (_fang, "bone"), (_scale, "teal"),
    (_jelly, "lime"), (_ore, "ice"), (_ingot, "gold"), (_feather, "ice"), (_cloth, "red"),
    (_hide, "dark"), (_scale, "blood"), (_ore, "purple"), (_ingot, "teal"), (_jelly, "pink"),
]


def _blade_scrap(c, col, rnd):
    c.part(poly([(5, 27), (20, 12), (24, 14), (21, 17), (25, 19), (11, 29)]), R[col], "edge", line=True)
    c.fill(line(8, 26, 20, 14), R[col][4])


def _shield_scrap(c, col, rnd):
    m = poly([(6, 6), (24, 6), (24, 15), (19, 13), (16, 19), (12, 17), (6, 22)])
    c.part(m, R[col], "edge", line=True)
    c.fill(rect(8, 8, 22, 9) & m, R[col][4])
    c.part(circle(10, 11, 1.3) | circle(20, 10, 1.3), R["gold"], "flat")


def _ring_scrap(c, col, rnd):
    m = (ellipse(16, 17, 10, 8.5) - ellipse(16, 17.5, 6.5, 5)) - poly([(18, 4), (26, 4), (22, 17)])
    c.part(m, R[col], "sphere", center=(16, 17), radius=(10, 8.5))
    c.part(circle(23, 9, 1.5) | circle(26, 13, 1.2), R[col], "sphere", line=True)


SCRAP_KINDS = [("blade", _blade_scrap), ("shield", _shield_scrap), ("ring", _ring_scrap)]


def draw_material(c, t, n, rnd, h=None):
    fn, col = MATERIALS_DRAWN[(n - 1) % len(MATERIALS_DRAWN)]
    if h and h.get("material"):
        col = MATERIALS[h["material"]][0]
        for word, f in SCRAP_KINDS:
            if word in h["name"]:
                fn = f
    fn(c, col, rnd)
    if n > len(MATERIALS_DRAWN) and not h:
        sparkles(c, c.opaque(), R["gold"], rnd, 3)
    c.outline()


def draw_key(c, t, n, rnd, h=None):
    metal = R[["bronze", "iron", "gold", "steel", "ice", "blood", "purple", "lime"][(n - 1) % 8]]
    if h:
        for word, col in (("iron", "iron"), ("bone", "bone"), ("eye", "purple"), ("flame", "orange"), ("frost", "ice"), ("gold", "gold")):
            if word in h["name"]:
                metal = R[col]
    bow = circle(9.5, 10.5, 6.5) - circle(9.5, 10.5, 3)
    c.part(bow, metal, "sphere", line=True)
    c.part(thick(13, 14, 26, 27, 3), metal, "edge", line=True)
    for k in range(2 + (n - 1) // 8 % 2):
        x = 19 + 3 * k
        c.part(thick(x, x - 7 + 7, x + 4, x - 3 + 7 - 8, 2.5), metal, "edge", line=True)
    gem = R[CYCLE[n % len(CYCLE)]]
    if t > 0.4:
        c.part(circle(9.5, 10.5, 2), gem, "sphere", line=True)
    c.outline()


def _scroll(c, col):
    c.part(rect(7, 8, 24, 23), R["cream"], "edge", line=True)
    for y in (8, 23):
        c.part(ellipse(15.5, y + 0.5, 10, 2.5), R["cream"], "sphere", line=True)
        c.part(rect(4, y - 1, 5, y + 1) | rect(26, y - 1, 27, y + 1), R["wood"], "flat", line=True)
    for y in (12, 15, 18):
        c.fill(rect(10, y, 21 - (y % 5), y), R["cream"][1])
    c.part(circle(20, 19, 2), R[col], "sphere", line=True)


def _pouch(c, col):
    c.part(ellipse(16, 20, 10, 8.5), R[col], "sphere", line=True)
    c.part(poly([(12, 12), (20, 12), (23, 6), (9, 6)]), R[col], "edge", line=True)
    c.part(rect(11, 11, 21, 12), R["gold"], "edge", line=True)
    c.part(circle(16, 20, 3), R["gold"], "sphere", line=True)


def _hourglass(c, col):
    c.part(rect(8, 4, 23, 6) | rect(8, 25, 23, 27), R["wood"], "edge", line=True)
    glass = poly([(10, 7), (22, 7), (17, 16), (22, 25), (10, 25), (15, 16)])
    c.part(glass, R["ice"], "flat", line=True)
    c.fill(poly([(12, 21), (20, 21), (21, 25), (11, 25)]) & glass, R[col][3])
    c.fill(poly([(13, 9), (19, 9), (16, 14)]) & glass, R[col][3])


def _bell(c, col):
    c.part(poly([(16, 5), (22, 10), (23, 20), (27, 24), (5, 24), (9, 20), (10, 10)]), R[col], "sphere", line=True)
    c.part(circle(16, 26, 2.5), R[col], "sphere", line=True)


def _crown(c, col):
    m = poly([(5, 24), (27, 24), (27, 10), (22, 16), (16, 7), (10, 16), (5, 10)])
    c.part(m, R[col], "edge", line=True)
    c.part(rect(5, 21, 27, 24), R[col], "edge", line=True)
    for x, g in ((10, "red"), (16, "blue"), (22, "green")):
        c.part(circle(x + 0.5, 22.5, 1.5), R[g], "sphere")


def _candle(c, col):
    c.part(rect(12, 12, 19, 26), R[col], "hgrad", line=True)
    c.part(ellipse(16, 27, 9, 2.5), R["gold"], "sphere", line=True)
    c.part(ellipse(16, 8, 2.5, 4), R["orange"], "sphere", line=True)
    c.put(15, 9, R["yellow"][4])


def _map(c, col):
    m = poly([(4, 7), (11, 5), (19, 8), (27, 5), (27, 25), (19, 28), (11, 25), (4, 27)])
    c.part(m, R["cream"], "edge", line=True)
    c.fill(line(11, 6, 11, 25) | line(19, 8, 19, 27), R["cream"][1])
    c.fill(line(7, 20, 12, 15) | line(12, 15, 17, 17), R["blood"][2])
    c.fill(line(20, 11, 24, 15) | line(24, 11, 20, 15), R["red"][2])


def _lantern(c, col):
    c.part(rect(10, 9, 21, 24), R["dark"], "edge", line=True)
    c.part(rect(12, 11, 19, 22), R[col], "sphere")
    c.part(ellipse(16, 7, 6, 2.5) | rect(9, 24, 22, 26), R["dark"], "edge", line=True)
    c.fill(circle(16, 3.5, 2.5) - circle(16, 3.5, 1.2), R["dark"][3])


def _coin_stack(c, col):
    for i, y in enumerate((24, 20, 16, 12)):
        c.part(ellipse(16 + (i % 2), y, 9, 3.5), R["gold"], "sphere", line=True)


def _potion_bag(c, col):
    c.part(poly([(6, 27), (26, 27), (24, 12), (8, 12)]), R["leather"], "edge", line=True)
    c.part(rect(7, 9, 25, 12), R["leather"], "edge", line=True)
    c.part(rect(14, 14, 18, 18), R["gold"], "edge", line=True)


MISC = [
    (_scroll, "red"), (_pouch, "leather"), (_hourglass, "gold"), (_bell, "gold"), (_crown, "gold"),
    (_candle, "cream"), (_map, "red"), (_lantern, "yellow"), (_coin_stack, "gold"), (_potion_bag, "leather"),
    (_scroll, "blue"), (_pouch, "purple"), (_hourglass, "ice"), (_bell, "steel"), (_crown, "steel"),
    (_candle, "purple"), (_lantern, "ice"), (_pouch, "red"),
]


def draw_misc(c, t, n, rnd, h=None):
    fn, col = MISC[(n - 1) % len(MISC)]
    fn(c, col)
    if n > len(MISC):
        sparkles(c, c.opaque(), R["gold"], rnd, 3)
    c.outline()
