"""A parametric chibi figure shared by the hero and every two-legged creature.

The figure is drawn facing right (the hero's direction); creatures are mirrored
so that they face the hero. Feet rest on row 29 of a 32x32 frame.
"""

from palette import R
from pixel import Canvas, Mask, circle, ellipse, line, poly, rect, thick, OUTLINE


def darker(ramp):
    return [ramp[0], ramp[0], ramp[1], ramp[2], ramp[3]]


def figure(spec, dy=0, step=0, blink=False, arm=0, mirrored=False):
    """Draws one frame. step moves the legs (walk cycle), arm raises the weapon arm;
    mirrored lights it from the top right so that it is lit from the top left once flipped."""
    c = Canvas(32, 32)
    if mirrored:
        c.light = (0.55, -0.65)
    skin = R[spec.get("skin", "skin")]
    cloth = R[spec.get("cloth", "blue")]
    legs = R[spec.get("legs", spec.get("cloth", "blue"))]
    big = spec.get("big", False)
    robe = spec.get("robe", False)
    hx, hy = 16 + spec.get("head_dx", 0), 10 + dy + (2 if spec.get("hunch") else 0)
    tx0, tx1 = (11, 21) if big else (12, 20)
    ty0, ty1 = 16 + dy, 23 + dy

    wings = spec.get("wings")
    if wings == "bat":
        wr = R[spec.get("wing_col", "dark")]
        up = -2 if arm else 0
        for s, wx in ((-1, 9), (1, 23)):
            pts = [(16, ty0 + 1), (wx + s * 6, ty0 - 7 + up), (wx + s * 5, ty0 + 2), (wx + s * 2, ty0 + 1), (wx, ty0 + 5)]
            c.part(poly(pts), darker(wr) if s > 0 else wr, "edge", line=True)
    elif wings == "feather":
        wr = R[spec.get("wing_col", "bone")]
        up = -1 if arm else 0
        for s in (-1, 1):
            m = ellipse(16 + s * 8, ty0 - 1 + up, 6, 7.5) | ellipse(16 + s * 10, ty0 + 3 + up, 4.5, 4)
            c.part(m, darker(wr) if s > 0 else wr, "sphere", line=True)
            for k in range(3):
                c.put(16 + s * (6 + 2 * k), ty0 + 3 + up + k, wr[1])

    if spec.get("cape"):
        cr = R[spec["cape"]]
        c.part(poly([(tx0 + 1, ty0), (tx1 - 1, ty0), (tx1 - 2, 29), (tx0 - 3, 29)]), darker(cr), "edge", line=True)

    if spec.get("tail"):
        tr = R[spec["tail"]]
        c.part(thick(tx0 + 1, ty1 - 1, tx0 - 6, 28, 3) | thick(tx0 - 6, 28, tx0 - 9, 25, 2), tr, "edge", line=True)

    # Back arm, back leg, body, front leg.
    c.part(thick(tx0 + 1, ty0 + 2, tx0 - 1 + (1 if spec.get("reach") else 0), ty0 + 7, 3), darker(skin if spec.get("bare_arms") else cloth), "edge", line=True)
    leg_w = 4 if big else 3
    lf, lb = step, -step
    if not robe:
        bl = rect(tx0 + 1 + lb, ty1, tx0 + leg_w + lb, 28)
        c.part(bl, darker(legs), "edge", line=True)
        c.part(rect(tx0 + lb, 28, tx0 + leg_w + lb + 1, 29), darker(R[spec.get("boots", "leather")]), "edge", line=True)

    if robe:
        body = poly([(tx0 + 0.5, ty0), (tx1 + 0.5, ty0), (tx1 + 2.5, 30), (tx0 - 1.5, 30)])
    else:
        body = rect(tx0, ty0, tx1, ty1)
        body = body - Mask([(tx0, ty0), (tx1, ty0)])
    c.part(body, cloth, "edge", line=True)
    if spec.get("belt"):
        c.fill(rect(tx0, ty1 - 2, tx1, ty1 - 2) & body, R[spec["belt"]][2])
    if spec.get("ribs"):
        for y in range(ty0 + 1, ty1 - 1, 2):
            c.fill(rect(tx0 + 2, y, tx1 - 2, y), R["bone"][1])
        c.fill(rect(15, ty0, 16, ty1), R["bone"][3])
    if spec.get("trim"):
        c.fill(rect(tx0 + 1, ty0 + 1, tx1 - 1, ty0 + 1) & body, R[spec["trim"]][3])
        c.fill(rect(15, ty0 + 1, 16, ty1) & body, R[spec["trim"]][2])
    if spec.get("torn"):
        for x in range(tx0, tx1 + 1, 3):
            c.put(x, ty1, None)
    if not robe:
        fl = rect(tx1 - leg_w + lf, ty1, tx1 - 1 + lf, 28)
        c.part(fl, legs, "edge", line=True)
        c.part(rect(tx1 - leg_w + lf, 28, tx1 + lf, 29), R[spec.get("boots", "leather")], "edge", line=True)

    _head(c, spec, hx, hy, skin, blink)

    # Front arm and weapon.
    sx, sy = tx1 - 1, ty0 + 2
    if spec.get("reach"):
        hand = (tx1 + 6, ty0 + 2 + arm)
    else:
        hand = (tx1 + 2, ty0 + 6 - arm)
    weapon = spec.get("weapon")
    if weapon:
        _weapon(c, weapon, hand, spec, dy)
    c.part(thick(sx, sy, hand[0], hand[1], 3), skin if spec.get("bare_arms") else cloth, "edge", line=True)
    c.part(circle(hand[0] + 0.5, hand[1] + 0.5, 1.6), skin, "sphere", line=True)
    if spec.get("shield"):
        sr = R[spec["shield"]]
        c.part(poly([(tx0 - 3, ty0 + 1), (tx0 + 3, ty0 + 1), (tx0 + 3, ty0 + 6), (tx0, ty0 + 9), (tx0 - 3, ty0 + 6)]), sr, "edge", line=True)
        c.fill(rect(tx0 - 1, ty0 + 2, tx0, ty0 + 6), R["gold"][3])
    return c


def _head(c, spec, hx, hy, skin, blink):
    head = spec.get("head", "round")
    r = 6 if not spec.get("big") else 6.5
    if spec.get("ears"):
        er = skin
        c.part(poly([(hx - 3, hy - 1), (hx - 11, hy - 5), (hx - 4, hy + 3)]), er, "edge", line=True)
    if spec.get("horns"):
        hr = R[spec["horns"]]
        c.part(poly([(hx - 4, hy - 3), (hx - 7, hy - 10), (hx - 1, hy - 5)]), hr, "edge", line=True)
        c.part(poly([(hx + 2, hy - 5), (hx + 6, hy - 11), (hx + 5, hy - 3)]), hr, "edge", line=True)
    if head == "snout":
        c.part(ellipse(hx, hy, 5.5, 5) | ellipse(hx + 5, hy + 2, 4, 3), skin, "sphere", line=True)
    elif head == "skull":
        c.part(ellipse(hx, hy, 5.5, 5.5) | rect(hx - 2, hy + 3, hx + 4, hy + 6), skin, "sphere", line=True)
    else:
        c.part(ellipse(hx, hy, r, r - 0.5), skin, "sphere", line=True)
    if spec.get("hair"):
        hr = R[spec["hair"]]
        top = ellipse(hx, hy - 1, r + 0.7, r) .where(lambda x, y: y < hy - 2 or x < hx - 2)
        top = top - rect(int(hx) + 3, int(hy) - 3, 31, 31)
        c.part(top & ellipse(hx, hy - 0.5, r + 1, r + 1), hr, "sphere", line=False)
        c.fill(Mask([(int(hx) + 3, int(hy) - 3), (int(hx) + 4, int(hy) - 3), (int(hx) + 1, int(hy) - 2)]), hr[2])
    ex = int(hx)
    ey = int(hy)
    eye = R[spec.get("eye") or "dark"]
    if head == "skull":
        for x in (ex, ex + 3):
            c.fill(rect(x, ey - 1, x + 1, ey + 1), OUTLINE)
            c.put(x + 1, ey, R[spec.get("eye", "red")][3])
        c.fill(Mask([(hx + 1, ey + 5), (hx + 3, ey + 5)]), OUTLINE)
    elif head == "hood":
        hr = R[spec.get("hood", spec.get("cloth", "purple"))]
        m = ellipse(hx, hy - 0.5, r + 1.5, r + 1) | poly([(hx - 7, hy), (hx - 9, hy + 6), (hx - 3, hy + 5)])
        c.part(m - ellipse(hx + 3, hy + 1.5, 4.5, 4), hr, "sphere", line=True)
        c.fill(ellipse(hx + 3, hy + 1.5, 4, 3.5) - ellipse(hx - 1, hy - 3, 5, 5), R["dark"][0])
        if not blink:
            for x in (ex + 1, ex + 4):
                c.put(x, ey + 1, eye[4])
    else:
        if blink:
            for x in (ex, ex + 3):
                c.fill(rect(x, ey + 1, x + 1, ey + 1), OUTLINE)
        else:
            for x in (ex, ex + 3):
                c.fill(rect(x, ey - 1, x, ey + 1), OUTLINE if spec.get("eye") is None else eye[3])
                if spec.get("eye") is not None:
                    c.put(x, ey - 1, eye[4])
        if head == "snout":
            c.put(hx + 8, hy + 1, OUTLINE)
            c.fill(rect(hx + 3, hy + 4, hx + 7, hy + 4), skin[0])
    if spec.get("tusks"):
        c.fill(Mask([(ex + 2, ey + 4), (ex + 2, ey + 3), (ex + 5, ey + 4), (ex + 5, ey + 3)]), R["bone"][4])
    if spec.get("beard"):
        br = R[spec["beard"]]
        c.part(poly([(hx - 2, hy + 3), (hx + 6, hy + 3), (hx + 3, hy + 9), (hx, hy + 8)]), br, "edge", line=True)
    if head == "helm":
        hr = R[spec.get("helm", "steel")]
        m = (ellipse(hx, hy - 0.5, r + 1, r + 0.5) - rect(int(hx) + 1, int(hy) - 1, int(hx) + 8, int(hy) + 2)) - rect(0, int(hy) + 4, 31, 31)
        c.part(m, hr, "sphere", line=True)
        c.fill(rect(int(hx) + 1, int(hy) + 1, int(hx) + 6, int(hy) + 1) & ellipse(hx, hy, r + 1, r + 1), OUTLINE)
        if spec.get("plume"):
            c.part(ellipse(hx - 3, hy - 7, 4.5, 2.5) | ellipse(hx - 6, hy - 5, 2.5, 3), R[spec["plume"]], "sphere", line=True)
    if head == "crown" or spec.get("crown"):
        cr = R[spec.get("crown_col", "gold")]
        m = poly([(hx - 5, hy - 4), (hx + 5, hy - 4), (hx + 5, hy - 9), (hx + 2.5, hy - 6.5), (hx, hy - 10), (hx - 2.5, hy - 6.5), (hx - 5, hy - 9)])
        c.part(m, cr, "edge", line=True)
        c.put(int(hx), int(hy) - 6, R["red"][3])
    if spec.get("scarf"):
        sr = R[spec["scarf"]]
        c.part(rect(int(hx) - 4, int(hy) + 5, int(hx) + 4, int(hy) + 6) | thick(hx - 4, hy + 6, hx - 8, hy + 9, 2), sr, "edge", line=True)
    if spec.get("halo"):
        c.fill(ellipse(hx, hy - 8.5, 5, 1.6) - ellipse(hx, hy - 8.5, 3, 0.7), R["yellow"][3])


def _weapon(c, kind, hand, spec, dy):
    x, y = hand
    wr = R[spec.get("weapon_col", "iron")]
    if kind == "sword":
        c.part(thick(x + 1, y - 1, x + 7, y - 11, 2.2), wr, "edge", line=True)
        c.part(thick(x - 2, y - 1, x + 3, y + 2, 1.5), R["gold"], "flat", line=True)
    elif kind == "club":
        c.part(thick(x, y, x + 4, y - 9, 2) | circle(x + 4.5, y - 9, 3), R["wood"], "sphere", line=True)
    elif kind == "axe":
        c.part(thick(x, y + 2, x + 3, y - 11, 1.6), R["wood"], "flat", line=True)
        c.part(poly([(x + 2, y - 10), (x + 9, y - 13), (x + 9, y - 4), (x + 3, y - 6)]), wr, "edge", line=True)
    elif kind == "spear":
        c.part(thick(x - 1, y + 5, x + 4, y - 13, 1.4), R["wood"], "flat", line=True)
        c.part(poly([(x + 4, y - 17), (x + 6, y - 12), (x + 3, y - 11)]), wr, "edge", line=True)
    elif kind == "staff":
        orb = R[spec.get("orb", "purple")]
        c.part(thick(x, y + 6, x + 2, y - 10, 1.5), R["wood"], "flat", line=True)
        c.part(circle(x + 2.5, y - 11.5, 2.8), orb, "sphere", line=True)
        c.put(x + 1, y - 13, orb[4])
    elif kind == "sceptre":
        c.part(thick(x, y + 3, x + 2, y - 7, 1.4), R["gold"], "flat", line=True)
        c.part(circle(x + 2.5, y - 8.5, 2.5), R[spec.get("orb", "red")], "sphere", line=True)
    elif kind == "trident":
        c.part(thick(x, y + 5, x + 3, y - 11, 1.4), R["dark"], "flat", line=True)
        for dx in (-2, 0, 2):
            c.part(thick(x + 3 + dx, y - 11, x + 3 + dx * 1.5, y - 15, 1.2), wr, "flat", line=True)
        c.part(rect(x + 1, y - 12, x + 5, y - 11), wr, "flat", line=True)
    elif kind == "dagger":
        c.part(thick(x + 1, y - 1, x + 4, y - 6, 1.8), wr, "edge", line=True)
