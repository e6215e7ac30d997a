"""UI pieces: nine-slice panels and buttons, footer icons, the speed button
pictures, slot and marker pictures, bars, toggles, the inline text sprite sheet."""

import math

from items_gear import star_mask
from palette import R
from pixel import Canvas, Mask, circle, ellipse, line, poly, rect, thick, OUTLINE

WHITE = (255, 255, 255, 255)

# Nine-slice border widths in pixels, also written into ui/slices.json for the front end.
SLICES = {}


def _bevel_box(w, h, face, light, dark, rim=OUTLINE, radius=1):
    """A rounded rectangle with a one-pixel outline and a raised bevel."""
    c = Canvas(w, h)
    box = rect(0, 0, w - 1, h - 1)
    corners = Mask()
    for k in range(radius):
        corners = corners | Mask([(k, 0), (0, k), (w - 1 - k, 0), (w - 1, k), (k, h - 1), (0, h - 1 - k), (w - 1 - k, h - 1), (w - 1, h - 1 - k)])
    box = box - corners
    c.fill(box.edge(), rim)
    inner = box - box.edge()
    c.fill(inner, face)
    for x, y in inner.edge().p:
        if (x, y - 1) not in inner or (x - 1, y) not in inner:
            c.put(x, y, light)
        elif (x, y + 1) not in inner or (x + 1, y) not in inner:
            c.put(x, y, dark)
    return c


def panel():
    """The main window frame: dark stone face, lighter rim, gold corner studs."""
    st, d = R["stone"], R["dark"]
    c = _bevel_box(24, 24, d[1], st[3], d[0], radius=2)
    inner = rect(3, 3, 20, 20)
    c.fill(inner.edge(), d[0])
    c.fill(rect(4, 4, 19, 19), d[1])
    for x, y in ((2, 2), (21, 2), (2, 21), (21, 21)):
        c.put(x, y, R["gold"][3])
    SLICES["panel"] = 6
    return c


def panel_inset():
    """A recessed area inside a panel (lists, descriptions)."""
    d = R["dark"]
    c = _bevel_box(16, 16, d[0], (10, 8, 16, 255), d[2], rim=d[0])
    c.fill(rect(2, 2, 13, 13), (20, 15, 28, 255))
    SLICES["panel_inset"] = 4
    return c


def button(kind):
    ramps = {"button": R["teal"], "button_pressed": R["teal"], "button_disabled": R["stone"], "button_red": R["red"], "button_gold": R["gold"]}
    r = ramps[kind]
    if kind == "button_pressed":
        c = _bevel_box(24, 16, r[1], r[0], r[2])
    else:
        c = _bevel_box(24, 16, r[2], r[3], r[0])
        c.fill(rect(2, 12, 21, 13), r[1])
        c.put(2, 2, r[4])
        c.put(3, 2, r[4])
    SLICES[kind] = 5
    return c


def slot():
    """Background of one list entry (item buttons)."""
    d, st = R["dark"], R["stone"]
    c = _bevel_box(24, 24, d[2], st[2], d[0])
    c.fill(rect(3, 3, 20, 20), d[1])
    SLICES["slot"] = 5
    return c


def empty_slot():
    """The picture of an empty shortcut or list slot: a dim frame with a plus."""
    c = Canvas(32, 32)
    d = R["dark"]
    box = rect(2, 2, 29, 29) - Mask([(2, 2), (29, 2), (2, 29), (29, 29)])
    c.fill(box, d[1])
    for x, y in box.edge().p:
        if (x + y) % 4 < 2:
            c.put(x, y, d[3])
    c.fill(rect(15, 10, 16, 21) | rect(10, 15, 21, 16), d[2])
    return c


def _badge(col, glyph):
    c = Canvas(12, 12)
    c.part(circle(6, 6, 5), col, "sphere", levels=[(0.0, 1), (0.5, 2), (0.85, 3), (9, 3)])
    c.fill(glyph, WHITE)
    c.outline()
    return c


def mark_equip():
    e = rect(4, 3, 7, 3) | rect(4, 3, 4, 8) | rect(4, 5, 6, 5) | rect(4, 8, 7, 8)
    return _badge(R["green"], e)


def mark_shortcut():
    bolt = poly([(7, 1.5), (3.5, 6.5), (6, 6.5), (4.5, 10.5), (8.5, 5), (6, 5), (7.5, 1.5)])
    return _badge(R["blue"], bolt)


def _icon_bag(c):
    c.part(ellipse(16, 20, 11, 9), R["leather"], "sphere", line=True)
    c.part(poly([(11, 12), (21, 12), (24, 5), (8, 5)]), R["leather"], "edge", line=True)
    c.part(rect(10, 11, 22, 13), R["gold"], "edge", line=True)
    c.part(circle(16, 21, 3.5), R["gold"], "sphere", line=True)


def _icon_equip(c):
    c.part(poly([(6, 8), (19, 8), (19, 17), (12.5, 27), (6, 17)]), R["blue"], "sphere", line=True)
    c.part(rect(11, 10, 13, 22) | rect(8, 13, 17, 15), R["gold"], "edge")
    c.part(thick(15, 26, 27, 4, 3), R["steel"], "edge", line=True)
    c.part(thick(14, 20, 20, 25, 2), R["gold"], "edge", line=True)


def _icon_craft(c):
    c.part(poly([(4, 16), (28, 16), (24, 20), (20, 20), (22, 27), (10, 27), (12, 20), (8, 20)]), R["iron"], "edge", line=True)
    c.part(thick(9, 4, 19, 14, 2), R["wood"], "edge", line=True)
    c.part(poly([(15, 3), (21, 9), (17, 13), (11, 7)]), R["steel"], "edge", line=True)
    for x, y in ((24, 10), (26, 13), (7, 11)):
        c.put(x, y, R["yellow"][4])


def _icon_store(c):
    c.part(rect(6, 14, 25, 27), R["wood"], "edge", line=True)
    aw = poly([(3, 14), (29, 14), (26, 6), (6, 6)])
    c.part(aw, R["red"], "edge", line=True)
    for x in range(6, 28, 6):
        c.fill(aw & rect(x, 6, x + 2, 14), R["cream"][3])
    c.part(rect(9, 18, 15, 27), R["dark"], "flat", line=True)
    c.part(circle(21, 21, 3), R["gold"], "sphere", line=True)


def _icon_setting(c):
    m = circle(16, 16, 9)
    for k in range(8):
        a = math.radians(k * 45)
        m = m | circle(16 + 10 * math.cos(a), 16 + 10 * math.sin(a), 2.6)
    c.part(m - circle(16, 16, 3.5), R["iron"], "sphere", line=True)
    c.fill((circle(16, 16, 4.5) - circle(16, 16, 3.5)), R["iron"][1])


def _icon_dungeon(c):
    arch = ellipse(16, 13, 11, 9) | rect(5, 13, 26, 27)
    c.part(arch, R["stone"], "edge", line=True)
    inner = ellipse(16, 15, 6.5, 6) | rect(10, 15, 21, 27)
    c.fill(inner, R["dark"][0])
    for i, y in enumerate(range(18, 28, 3)):
        c.fill(rect(11 + i, y, 20 - i, y), R["stone"][2])


FOOTER = {
    "footer_dungeon": _icon_dungeon,
    "footer_item": _icon_bag,
    "footer_equip": _icon_equip,
    "footer_craft": _icon_craft,
    "footer_store": _icon_store,
    "footer_setting": _icon_setting,
}


def footer_icon(name):
    c = Canvas(32, 32)
    FOOTER[name](c)
    c.outline()
    return c


def speed(k):
    """Speed button picture k (1, 2 or 3 chevrons); warmer colours mean faster."""
    r = [R["teal"], R["gold"], R["red"]][k - 1]
    c = Canvas(32, 32)
    c.part(circle(16, 16, 14), r, "sphere", line=False, levels=[(0.0, 1), (0.5, 2), (0.9, 3), (9, 3)])
    c.fill(circle(16, 16, 14) - circle(16, 16, 13), r[0])
    total = 5 * k + (k - 1)
    x0 = 16 - total // 2 + 1
    for i in range(k):
        x = x0 + i * 6
        ch = poly([(x - 1, 9), (x + 3, 9), (x + 8, 16), (x + 3, 23), (x - 1, 23), (x + 4, 16)])
        c.fill(ch.grow() - ch, OUTLINE)
        c.fill(ch, WHITE)
    c.outline()
    return c


def bar(name):
    """Gauge pieces: a dark back with a frame, and coloured fills (nine-slice, border 2)."""
    if name == "bar_back":
        c = _bevel_box(12, 8, R["dark"][0], R["dark"][0], R["dark"][2])
    elif name == "bar_track":
        # The boss bar stands on the wall: a dark outline, a pale rim and a groove lighter
        # than the bricks keep its empty part readable.
        c = Canvas(12, 8)
        c.fill(rect(0, 0, 11, 7), OUTLINE)
        c.fill(rect(1, 1, 10, 6), R["bone"][3])
        c.fill(rect(2, 2, 9, 5), R["purple"][0])
        c.fill(rect(2, 2, 9, 2), R["dark"][0])
        c.fill(rect(2, 5, 9, 5), R["dark"][3])
    else:
        col = {"bar_hp": R["red"], "bar_food": R["gold"], "bar_exp": R["teal"], "bar_boss": R["purple"]}[name]
        c = Canvas(12, 8)
        c.fill(rect(0, 0, 11, 7), col[2])
        c.fill(rect(0, 0, 11, 1), col[4])
        c.fill(rect(0, 2, 11, 2), col[3])
        c.fill(rect(0, 6, 11, 7), col[1])
    SLICES[name] = 2
    return c


def toggle(on):
    c = Canvas(32, 16)
    track = rect(1, 2, 30, 13) - Mask([(1, 2), (30, 2), (1, 13), (30, 13)])
    c.part(track, R["green"] if on else R["stone"], "vgrad", line=False)
    c.fill(track.edge(), OUTLINE)
    kx = 22 if on else 9
    c.part(circle(kx + 0.5, 8, 6.5), R["bone"], "sphere", line=True)
    c.outline()
    return c


def slider_knob():
    c = Canvas(16, 16)
    c.part(circle(8, 8, 6.5), R["gold"], "sphere", line=True)
    c.outline()
    return c


def arrow_button(direction):
    c = Canvas(24, 24)
    c.part(circle(12, 12, 10.5), R["teal"], "sphere", levels=[(0.0, 1), (0.5, 2), (0.9, 3), (9, 3)])
    tri = poly([(9, 6), (17, 12), (9, 18)])
    if direction == "left":
        tri = tri.flip_x(24)
    c.fill(tri.grow() - tri, OUTLINE)
    c.fill(tri, WHITE)
    c.outline()
    return c


def close_button():
    c = Canvas(24, 24)
    c.part(circle(12, 12, 10.5), R["red"], "sphere", levels=[(0.0, 1), (0.5, 2), (0.9, 3), (9, 3)])
    x = thick(7.5, 7.5, 16.5, 16.5, 2.6) | thick(16.5, 7.5, 7.5, 16.5, 2.6)
    c.fill(x.grow() - x, OUTLINE)
    c.fill(x, WHITE)
    c.outline()
    return c


def _ts_heart(c):
    c.part(circle(5, 6, 3.5) | circle(11, 6, 3.5) | poly([(1.8, 7.5), (14.2, 7.5), (8, 14)]), R["red"], "sphere", line=True)
    c.put(4, 4, R["red"][4])


def _ts_sword(c):
    c.part(thick(4, 12, 13, 3, 2.2), R["steel"], "edge", line=True)
    c.part(thick(2.5, 9, 7, 13.5, 1.6), R["gold"], "flat", line=True)


def _ts_shield(c):
    c.part(poly([(2.5, 2), (13.5, 2), (13.5, 8), (8, 14.5), (2.5, 8)]), R["blue"], "sphere", line=True)
    c.fill(rect(7, 4, 8, 11) | rect(5, 6, 10, 7), R["gold"][3])


def _ts_stomach(c):
    c.part(ellipse(9.5, 7, 5, 4.5), R["leather"], "sphere", line=True)
    c.part(thick(6, 10, 3, 13, 2), R["bone"], "flat", line=True)
    c.part(circle(2.5, 13.5, 1.5), R["bone"], "sphere", line=True)


def _ts_star(c):
    c.part(star_mask(8, 8.5, 7, 3, 5), R["yellow"], "edge", line=True)


def _ts_potion(c):
    c.part(circle(8, 10, 5), R["red"], "sphere", line=True)
    c.part(rect(7, 2, 8, 5), R["ice"], "flat", line=True)
    c.put(6, 8, R["red"][4])


def _ts_skull(c):
    c.part(circle(8, 7, 5.5) | rect(5, 10, 10, 13), R["bone"], "sphere", line=True)
    c.fill(rect(5, 7, 6, 8) | rect(9, 7, 10, 8), OUTLINE)


def _ts_up(c):
    c.part(poly([(8, 1.5), (14, 8), (10.5, 8), (10.5, 14), (5.5, 14), (5.5, 8), (2, 8)]), R["green"], "edge", line=True)


def _ts_down(c):
    c.part(poly([(8, 14.5), (14, 8), (10.5, 8), (10.5, 2), (5.5, 2), (5.5, 8), (2, 8)]), R["red"], "edge", line=True)


def _ts_clock(c):
    c.part(circle(8, 8, 6.5), R["bone"], "sphere", line=True)
    c.fill(line(8, 8, 8, 4) | line(8, 8, 11, 8), OUTLINE)


def _ts_key(c):
    c.part(circle(5, 5.5, 3.5) - circle(5, 5.5, 1.5), R["gold"], "sphere", line=True)
    c.part(thick(7, 8, 13.5, 14, 2), R["gold"], "edge", line=True)
    c.part(rect(11, 10, 12, 11), R["gold"], "flat", line=True)


def _ts_chest(c):
    c.part(rect(2, 7, 13, 13), R["wood"], "edge", line=True)
    c.part(rect(2, 3, 13, 6), R["wood"], "sphere", line=True)
    c.fill(rect(7, 3, 8, 13), R["gold"][3])


def _ts_coin(c):
    c.part(circle(8, 8, 6.5), R["gold"], "sphere", line=False, levels=[(0.0, 1), (0.45, 2), (0.8, 3), (9, 4)])
    c.fill(rect(7, 4, 8, 11), R["gold"][1])
    c.fill(rect(7, 4, 7, 11), R["gold"][4])


def _ts_crystal(c):
    m = poly([(8, 1), (13.5, 6), (13.5, 10), (8, 15), (2.5, 10), (2.5, 6)])
    c.part(m, R["purple"], "edge")
    c.fill(m.where(lambda x, y: x < 8 and y < 8), R["pink"][3])
    c.fill(m.where(lambda x, y: x >= 8 and y >= 8), R["purple"][1])
    c.fill(line(8, 2, 8, 13), R["pink"][4])


def _ts_book(c):
    c.part(rect(3, 2, 13, 13), R["purple"], "edge", line=True)
    c.fill(rect(3, 2, 4, 13), R["purple"][1])
    c.fill(rect(12, 3, 12, 13), R["cream"][3])
    c.part(star_mask(8.5, 7.5, 3, 1.3, 5), R["gold"], "flat")


def _ts_bolt(c):
    c.part(poly([(9, 1), (3, 9), (7.5, 9), (6, 15), (13, 6), (8.5, 6), (11, 1)]), R["yellow"], "edge", line=True)


TEXT_SPRITES = [
    _ts_heart, _ts_sword, _ts_shield, _ts_stomach, _ts_star, _ts_potion, _ts_skull, _ts_up,
    _ts_down, _ts_clock, _ts_key, _ts_chest, _ts_coin, _ts_crystal, _ts_book, _ts_bolt,
]


def textsprites():
    """16x16 cells, 8 per row: sprite N at column N % 8, row N / 8 (12 = coin, 13 = crystal)."""
    sheet = Canvas(128, 16 * ((len(TEXT_SPRITES) + 7) // 8))
    for i, fn in enumerate(TEXT_SPRITES):
        c = Canvas(16, 16)
        fn(c)
        c.outline()
        sheet.blit(c, (i % 8) * 16, (i // 8) * 16)
    return sheet
