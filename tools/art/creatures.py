"""Enemy animation sets. Each family drawer returns its frames (32x32, facing
left toward the hero) for a variant. The variant's theme (moss, crypt, marsh,
frost, magma, storm, shadow, crystal, infernal, void, ...) picks the colours and
its rank adds details: bosses get crowns, horns, trims and capes, the wardens
and guardians more still (tier 0 normal, 1 boss, 2 warden or guardian)."""

import math

from humanoid import darker, figure
from items_gear import sparkles
from hints import enemy_hint
from palette import R, CYCLE, rng_for
from pixel import Canvas, Mask, circle, ellipse, line, poly, rect, thick, OUTLINE

FPS = 4


def _finish(frames, flip=True):
    out = []
    for c in frames:
        c.outline()
        out.append(c.flip_h() if flip else c)
    return out


def _eyes_left(c, x, y, blink, col=None, gap=4, tall=2):
    """Two eyes looking left (used by creatures drawn already facing left)."""
    for ex in (x, x + gap):
        if blink:
            c.fill(rect(ex, y + tall - 1, ex + 1, y + tall - 1), OUTLINE)
        else:
            c.fill(rect(ex, y, ex + 1, y + tall - 1), OUTLINE)
            c.put(ex, y, col or (255, 255, 255, 255))


def _crown(c, x, y, ramp=None):
    ramp = ramp or R["gold"]
    m = poly([(x - 4, y), (x + 4, y), (x + 4, y - 5), (x + 2, y - 3), (x, y - 6), (x - 2, y - 3), (x - 4, y - 5)])
    c.part(m, ramp, "edge", line=True)
    c.put(x, y - 2, R["red"][3])


def slime(n, h):
    body = h["main"]
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[body]
    frames = []
    for f, (rx, ry) in enumerate([(10.5, 9), (11.5, 8), (10.5, 9), (9.8, 10)]):
        c = Canvas(32, 32)
        cy = 30 - ry
        m = ellipse(16, cy + 1, rx, ry) - rect(0, 30, 31, 31)
        m = m | (ellipse(16, 29, rx + 0.5, 1.5) - rect(0, 30, 31, 31))
        c.part(m, ramp, "sphere", center=(13, cy - 1), radius=(rx + 2, ry + 2))
        c.fill(Mask([(10, int(cy) - 3), (11, int(cy) - 4), (12, int(cy) - 4), (10, int(cy) - 2)]), ramp[4])
        _eyes_left(c, 10, int(cy) + 1, f == 3, gap=5, tall=3)
        c.fill(rect(12, int(cy) + 5, 14, int(cy) + 5), ramp[0])
        if tier >= 1:
            _crown(c, 16, int(cy - ry) + 2, R["gold"] if tier == 1 else R["steel"])
        if tier >= 2:
            c.part(poly([(22, int(cy) - 2), (27, int(cy) - 7), (24, int(cy) + 1)]), R["bone"], "edge", line=True)
        frames.append(c)
    return _finish(frames, flip=False), FPS


def bat(n, h):
    body = h["main"] if h["main"] not in ("cream", "bone") else "stone"
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp, wing = R[body], darker(R[body])
    eye = R["yellow"] if body in ("blood", "purple") else R["red"]
    frames = []
    for f, (wy, by) in enumerate([(-8, 0), (0, -1), (6, -2), (0, -1)]):
        c = Canvas(32, 32)
        cy = 17 + by
        for s in (-1, 1):
            tipx = 16 + s * 14
            pts = [(16, cy - 2), (16 + s * 7, cy - 3 + wy * 0.5), (tipx, cy + wy), (16 + s * 11, cy + 3 + wy * 0.4), (16 + s * 8, cy + 2), (16 + s * 5, cy + 4)]
            c.part(poly(pts), wing, "edge", line=True)
        c.part(poly([(11, cy - 3), (12, cy - 9), (15, cy - 4)]) | poly([(17, cy - 4), (20, cy - 9), (21, cy - 3)]), ramp, "edge", line=True)
        c.part(ellipse(16, cy + 1, 5.5, 5.5), ramp, "sphere", line=True)
        for x in (13, 17):
            c.fill(rect(x, cy - 1, x + 1, cy), eye[3])
            c.put(x, cy - 1, eye[4])
        c.fill(Mask([(14, cy + 3), (17, cy + 3)]), R["bone"][4])
        if tier >= 1:
            c.part(poly([(14, cy + 6), (18, cy + 6), (16, cy + 9)]), R[CYCLE[n % len(CYCLE)]], "edge", line=True)
        frames.append(c)
    return _finish(frames, flip=False), 8


def rat(n, h):
    fur = {"green": "moss", "lava": "blood"}.get(h["main"], h["main"])
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[fur]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        by = 1 if f in (1, 2) else 0
        tail_up = (0, -2, -3, -1)[f]
        c.part(polyline_tail(24, 25, 30, 17 + tail_up), R["pink"], "flat", line=True)
        c.part(ellipse(18, 23 + by, 9, 5.5), ramp, "sphere", line=True)
        for x in (12, 22):
            c.part(rect(x, 27, x + 2, 29), darker(ramp), "edge", line=True)
        c.part(circle(11, 15 + by, 3), R["pink"], "sphere", line=True)
        c.part(ellipse(9, 21 + by, 5.5, 4.2) | poly([(5, 19 + by), (2, 22 + by), (6, 24 + by)]), ramp, "sphere", line=True)
        c.put(2, 22 + by, R["pink"][2])
        c.fill(rect(7, 19 + by, 7, 20 + by) if f != 3 else rect(6, 20 + by, 7, 20 + by), R["red"][2] if tier else OUTLINE)
        c.fill(line(4, 24 + by, 1, 25 + by), ramp[1])
        if tier >= 1:
            c.fill(rect(14, 19 + by, 22, 19 + by), R["red"][2])
        frames.append(c)
    return _finish(frames, flip=False), FPS


def polyline_tail(x0, y0, x1, y1):
    m = Mask()
    for i in range(9):
        s = i / 8
        x = x0 + (x1 - x0) * s
        y = y0 + (y1 - y0) * s - 3 * math.sin(s * math.pi)
        m.p.add((int(x), int(y)))
    return m


def snake(n, h):
    col = h["main"]
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[col]
    belly = R["cream"]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        sway = (0, 1, 0, -1)[f]
        c.part(ellipse(17, 26, 11, 3.5), darker(ramp), "sphere", line=True)
        c.part(ellipse(18, 22.5, 8, 3), ramp, "sphere", line=True)
        neck = thick(20, 21, 14 + sway, 12, 4.5)
        c.part(neck, ramp, "edge", line=True)
        c.fill(thick(18.5, 21, 12.5 + sway, 12, 1.2), belly[3])
        hx = 11 + sway
        c.part(ellipse(hx, 10, 6, 4) | ellipse(hx - 4, 11, 3, 2.5), ramp, "sphere", line=True)
        c.fill(rect(hx - 3, 8, hx - 2, 8), OUTLINE)
        c.put(hx - 2, 9, R["yellow"][4])
        if f in (1, 2):
            c.fill(Mask([(hx - 7, 12), (hx - 8, 12), (hx - 9, 11), (hx - 9, 13)]), R["red"][3])
        for x in range(9, 27, 4):
            c.fill(rect(x, 25, x + 1, 26), ramp[0] if tier == 0 else R["gold"][3])
        if tier >= 1:
            c.part(poly([(hx + 2, 6), (hx + 5, 1), (hx + 5, 7)]), R["bone"], "edge", line=True)
        if tier >= 2:
            c.part(ellipse(hx + 5, 12, 4, 6) - ellipse(hx + 3, 12, 3, 5), ramp, "edge", line=True)
        frames.append(c)
    return _finish(frames, flip=False), FPS


def spider(n, h):
    col = h["main"]
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[col]
    mark = R[["red", "gold", "bone", "lime"][tier % 4]]
    frames = []
    for f in range(2):
        c = Canvas(32, 32)
        for k in range(4):
            lift = (f + k) % 2
            for s in (-1, 1):
                a = (16 + s * 4, 17 + k)
                knee = (16 + s * (9 + k), 9 + 3 * k - lift)
                foot = (16 + s * (13 - k // 2), 29)
                m = line(*a, *knee) | line(*knee, *foot)
                c.part(m, darker(ramp) if k % 2 else ramp, "flat", line=True)
        c.part(ellipse(16, 13, 7.5, 6.5), ramp, "sphere", line=True)
        c.fill(poly([(16, 9), (18, 12), (16, 15), (14, 12)]), mark[3])
        c.part(ellipse(16, 21, 5, 4.5), ramp, "sphere", line=True)
        for x, y in ((13, 20), (18, 20), (14, 19), (17, 19)):
            c.put(x, y, R["red"][4] if f == 0 or x in (14, 17) else R["red"][2])
        c.fill(Mask([(14, 24), (14, 25), (17, 24), (17, 25)]), R["bone"][4])
        frames.append(c)
    return _finish(frames, flip=False), FPS


def _humanoid_frames(spec):
    frames = [
        figure(spec, dy=0, mirrored=True),
        figure(spec, dy=1, arm=1, mirrored=True),
        figure(spec, dy=0, blink=True, mirrored=True),
        figure(spec, dy=1, arm=1, mirrored=True),
    ]
    return _finish(frames), FPS


def _boss(spec, tier, h, crown=True):
    """Boss details: a gold trim, eyes glowing in the theme's colour, a crown or cape for the great ones."""
    if tier >= 1:
        spec.setdefault("trim", "gold")
        spec["eye"] = h["glow"]
        if crown:
            spec["crown"] = True
    if tier >= 2:
        spec.setdefault("cape", h["second"])
    return spec


def _tier(h):
    return 2 if h["special"] else 1 if h["boss"] else 0


def goblin(n, h):
    skin = {"stone": "moss", "dark": "moss", "ice": "teal", "lava": "orange", "blood": "red", "blue": "teal", "pink": "lime", "purple": "moss"}.get(h["main"], h["main"])
    cloth = {"moss": "leather", "bone": "wood", "yellow": "blue", "orange": "dark"}.get(h["second"], h["second"])
    spec = dict(skin=skin, cloth=cloth, legs="wood", ears=True, bare_arms=True, weapon=["club", "dagger", "spear"][(n - 1) % 3], belt="leather")
    return _humanoid_frames(_boss(spec, _tier(h), h))


def skeleton(n, h):
    tier = _tier(h)
    spec = dict(skin="bone", cloth="bone", legs="bone", head="skull", eye=h["eye"], ribs=True, bare_arms=True, boots="bone", weapon=["sword", "axe", "spear", "sword"][(n - 1) % 4])
    if n % 3 == 0:
        spec["shield"] = {"stone": "iron", "dark": "purple"}.get(h["main"], h["main"])
    if tier >= 1:
        # A lich: a hooded robe in the theme's colour over the bones, a staff instead of a blade.
        spec.update(head="hood", hood=h["main"], cloth=h["main"], robe=True, weapon="staff", orb=h["glow"], eye=h["glow"], trim="gold")
        spec.pop("shield", None)
    if tier >= 2:
        spec.update(head="skull", crown=True, robe=False, cloth="bone", shield="iron", weapon="axe")
    return _humanoid_frames(spec)


def zombie(n, h):
    skin = {"green": "moss", "blue": "teal", "lava": "blood", "ice": "teal"}.get(h["main"], "moss" if h["main"] in ("dark", "stone") else h["main"])
    cloth = {"bone": "wood", "moss": "blue", "purple": "purple"}.get(h["second"], h["second"])
    spec = dict(skin=skin, cloth=cloth, legs="dark", reach=True, hunch=True, torn=True, bare_arms=True, eye="red")
    return _humanoid_frames(_boss(spec, _tier(h), h, crown=False))


def orc(n, h):
    tier = _tier(h)
    skin = {"stone": "moss", "ice": "teal", "lava": "orange", "yellow": "lime", "blue": "teal", "dark": "moss", "pink": "lime", "purple": "moss", "bone": "moss"}.get(h["main"], h["main"])
    cloth = {"moss": "leather", "bone": "iron", "yellow": "bronze"}.get(h["second"], h["second"])
    spec = dict(skin=skin, cloth=cloth, legs="wood", big=True, tusks=True, bare_arms=True, weapon=["axe", "club", "axe", "spear"][(n - 1) % 4], belt="bronze")
    if tier >= 1:
        spec.update(head="helm", helm="iron", plume=h["main"], cape=h["second"])
    return _humanoid_frames(_boss(spec, tier, h, crown=False))


def mage(n, h):
    tier = _tier(h)
    spec = dict(skin="skin", cloth=h["main"], head="hood", hood=h["main"], robe=True, weapon="staff", orb=h["glow"], eye=h["eye"])
    if tier >= 1:
        spec.update(trim="gold", beard="bone", cape=h["second"])
    return _humanoid_frames(spec)


def knight(n, h):
    tier = _tier(h)
    metal = {"green": "moss", "teal": "steel", "pink": "purple", "lava": "blood", "stone": "iron", "blue": "steel", "yellow": "gold"}.get(h["main"], h["main"])
    plume = h["glow"]
    spec = dict(skin="skin", cloth=metal, legs=metal, head="helm", helm=metal, plume=plume, shield=h["second"], weapon="sword", weapon_col="steel", boots=metal)
    if tier >= 1:
        # A black knight: dark armour, the theme shows in the plume, the cape and the eyes.
        spec.update(cloth="dark", legs="dark", helm="dark", boots="dark", cape=h["main"], eye=h["glow"], trim="gold")
    if tier >= 2:
        spec.update(cloth="iron", legs="iron", helm="iron", boots="iron", cape="red", crown=True)
    return _humanoid_frames(spec)


def lizard(n, h):
    skin = {"stone": "green", "dark": "green", "ice": "teal", "lava": "orange", "pink": "purple", "yellow": "gold"}.get(h["main"], h["main"])
    spec = dict(skin=skin, cloth={"moss": "leather", "bone": "bronze"}.get(h["second"], "leather"), legs=skin, head="snout", tail=skin, bare_arms=True, weapon="spear", eye="yellow", boots=skin)
    if _tier(h) >= 1:
        spec["horns"] = "bone"
    return _humanoid_frames(_boss(spec, _tier(h), h, crown=False))


def demon(n, h):
    tier = _tier(h)
    skin = {"dark": "purple", "lava": "red", "stone": "red", "bone": "red"}.get(h["main"], h["main"])
    wing = {"bone": "dark", "moss": "dark", "yellow": "dark"}.get(h["second"], h["second"])
    spec = dict(skin=skin, cloth="dark", legs="dark", horns="bone", wings="bat", wing_col=wing, tail=skin, bare_arms=True, weapon="trident", eye="yellow", big=True)
    if tier >= 1:
        spec.update(trim="gold", crown=True, cape="blood")
    return _humanoid_frames(spec)


def angel(n, h):
    tier = _tier(h)
    robe = {"dark": "purple", "lava": "orange", "stone": "bone", "green": "lime", "blood": "red"}.get(h["main"], h["main"])
    spec = dict(skin="skin", cloth=robe, robe=True, hair="yellow" if n % 2 else "gold", wings="feather", wing_col="bone", halo=True, weapon="sword" if n % 2 else "staff", orb=h["glow"], trim="gold")
    if tier >= 1:
        spec.update(wing_col="gold", eye=h["eye"], cape=h["second"])
    return _humanoid_frames(spec)


def king(n, h):
    robe = {"stone": "purple", "lava": "red", "dark": "purple", "bone": "purple"}.get(h["main"], h["main"])
    spec = dict(skin="skin", cloth=robe, robe=True, crown=True, beard="bone", cape={"moss": "red", "leather": "red", "yellow": "red"}.get(h["second"], h["second"]), weapon="sceptre", orb=h["glow"], trim="gold", big=True)
    if h["theme"] in ("abyss", "void"):
        spec.update(skin="bone", eye="red", wings="bat", wing_col="dark")
    elif h["theme"] == "goblin":
        spec.update(skin="green", ears=True, beard=None)
    return _humanoid_frames(spec)


def ghost(n, h):
    col = {"green": "lime", "stone": "bone", "lava": "orange"}.get(h["main"], h["main"])
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[col]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        by = (0, -1, -2, -1)[f]
        m = ellipse(16, 13 + by, 9, 9) | rect(7, 13 + by, 24, 23 + by)
        for x in range(7, 25):
            wave = int(round(2 * math.sin((x + f * 2) * 0.9)))
            for y in range(24 + by, 27 + by + wave):
                m.p.add((x, y))
        c.part(m, ramp, "sphere", center=(14, 12 + by), radius=(11, 14))
        c.part(ellipse(6, 18 + by, 3, 2) | ellipse(24, 19 + by, 3, 2), ramp, "sphere", line=True)
        for x in (10, 15):
            c.fill(ellipse(x + 1, 12 + by, 1.6, 2.4) if f != 2 else rect(x, 13 + by, x + 1, 13 + by), OUTLINE)
        c.fill(ellipse(13, 18 + by, 2, 1.5 + (f % 2)), OUTLINE)
        if tier >= 1:
            c.fill(ellipse(16, 3.5 + by, 4.5, 1.4) - ellipse(16, 3.5 + by, 2.5, 0.6), R["yellow"][3])
        if tier >= 2:
            c.part(thick(23, 12 + by, 28, 4 + by, 1.5), R["wood"], "flat", line=True)
        frames.append(c)
    return _finish(frames, flip=False), FPS


def wolf(n, h):
    fur = {"green": "moss", "lava": "blood", "blue": "stone", "yellow": "stone"}.get(h["main"], h["main"])
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[fur]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        by = (0, 1, 1, 0)[f]
        tail = Mask()
        for i in range(8):
            k = i / 7
            tail = tail | circle(25 + 5 * k, 19 + by - 8 * k - (f % 2) * k * 2 - 1.5 * math.sin(math.pi * k), 2.6 - 1.2 * k)
        c.part(tail, ramp, "sphere", line=True)
        c.put(30, 11 + by - (f % 2) * 2, ramp[4])
        for x in (21, 25):
            c.part(rect(x, 24, x + 2, 29), darker(ramp), "edge", line=True)
        c.part(ellipse(19, 20 + by, 9, 5), ramp, "sphere", line=True)
        for x in (11, 15):
            c.part(rect(x, 23, x + 2, 29), ramp, "edge", line=True)
        c.part(thick(14, 20 + by, 10, 15 + by, 5), ramp, "edge", line=True)
        c.part(ellipse(9, 13 + by, 5, 4.5) | poly([(6, 12 + by), (1, 15 + by), (2, 17 + by), (8, 17 + by)]), ramp, "sphere", line=True)
        c.part(poly([(11, 10 + by), (14, 5 + by), (15, 11 + by)]), darker(ramp), "edge", line=True)
        c.part(poly([(8, 10 + by), (10, 4 + by), (12.5, 10 + by)]), ramp, "edge", line=True)
        c.put(1, 15 + by, OUTLINE)
        c.fill(rect(6, 12 + by, 7, 12 + by) if f != 3 else rect(6, 13 + by, 7, 13 + by), R["yellow"][3] if tier == 0 else R["red"][3])
        c.fill(line(3, 17 + by, 7, 17 + by), R["bone"][4])
        if tier >= 1:
            c.fill(Mask((x, y) for x, y in ellipse(19, 20 + by, 9, 5).p if y <= 17 + by), R[CYCLE[n % len(CYCLE)]][2])
        frames.append(c)
    return _finish(frames, flip=False), FPS


def golem(n, h):
    mat = {"green": "moss", "blue": "iron", "pink": "purple"}.get(h["main"], h["main"])
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[mat]
    glow = R["lava"] if mat != "lava" else R["yellow"]
    frames = []
    for f in range(2):
        c = Canvas(32, 32)
        by = f
        c.part(rect(9, 22, 14, 29) | rect(18, 22, 23, 29), darker(ramp), "edge", line=True)
        c.part(poly([(6, 10 + by), (26, 10 + by), (24, 24 + by), (8, 24 + by)]), ramp, "edge", line=True)
        c.part(rect(11, 4 + by, 20, 11 + by), ramp, "edge", line=True)
        c.fill(rect(12, 7 + by, 14, 7 + by) | rect(17, 7 + by, 19, 7 + by), glow[3])
        c.part(rect(2, 11 + by, 7, 23 + by), ramp, "edge", line=True)
        c.part(rect(24, 11 + by, 29, 23 + by), darker(ramp), "edge", line=True)
        c.part(rect(1, 22 + by, 7, 27 + by), ramp, "edge", line=True)
        c.fill(line(12, 14 + by, 20, 20 + by) | line(20, 14 + by, 16, 17 + by), ramp[1])
        if tier >= 1:
            c.part(circle(16, 16 + by, 2.5), glow, "sphere", line=True)
        if tier >= 2:
            c.fill(Mask([(10, 4 + by), (11, 3 + by), (21, 4 + by), (20, 3 + by)]), R["bone"][3])
        frames.append(c)
    return _finish(frames, flip=False), 3


def eye(n, h):
    iris = h["main"] if h["main"] not in ("stone", "dark") else "red"
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ir = R[iris]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        by = (0, -1, -2, -1)[f]
        for i, x in enumerate((10, 15, 20)):
            wig = (f + i) % 2
            c.part(polyline_tail(x, 23 + by, x - 1 + 2 * wig, 30), R["pink"], "flat", line=True)
        if tier >= 1:
            for s in (-1, 1):
                c.part(poly([(16 + s * 7, 12 + by), (16 + s * 15, 6 + by), (16 + s * 13, 17 + by)]), darker(R["dark"]), "edge", line=True)
        c.part(circle(16, 15 + by, 9), R["bone"], "sphere", line=True)
        if f == 2:
            c.part(ellipse(16, 15 + by, 9, 9) - rect(0, 16 + by, 31, 31), R["pink"], "sphere")
            c.fill(line(7, 15 + by, 25, 15 + by), OUTLINE)
        else:
            c.part(circle(12, 15 + by, 4.5), ir, "sphere")
            c.fill(ellipse(11.5, 15 + by, 1.3, 2.6), OUTLINE)
            c.put(10, 13 + by, (255, 255, 255, 255))
            c.fill(line(20, 9 + by, 23, 12 + by) | line(21, 20 + by, 24, 18 + by), R["red"][2])
        if tier >= 2:
            c.part(poly([(12, 6 + by), (13, 1 + by), (16, 6 + by)]) | poly([(17, 6 + by), (20, 1 + by), (21, 7 + by)]), R["bone"], "edge", line=True)
        frames.append(c)
    return _finish(frames, flip=False), FPS


def plant(n, h):
    head = h["main"] if h["main"] not in ("stone", "dark") else "purple"
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    hr = R[head]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        open_ = (2, 4, 2, 0)[f]
        for s in (-1, 1):
            c.part(ellipse(16 + s * 6, 27, 6.5, 2.5), R["green"], "sphere", line=True)
        sway = (0, -1, 0, 1)[f]
        c.part(thick(17, 28, 17 + sway, 16, 2.5) | thick(17 + sway, 16, 13 + sway, 13, 2.5), R["green"], "edge", line=True)
        cx, cy = 11 + sway, 12
        top = ellipse(cx, cy - 1, 8, 5) - rect(0, cy - 1 + 1, 31, 31)
        bot = (ellipse(cx, cy + open_, 8, 5) - rect(0, 0, 31, cy + open_ - 1)).shift(0, 0)
        c.part(bot, hr, "sphere", line=True)
        c.part(top.shift(0, -open_ // 2), hr, "sphere", line=True)
        if open_:
            c.fill(rect(cx - 6, cy - open_ // 2 + 1, cx + 6, cy + open_ - 1) & ellipse(cx, cy, 8, 6), R["blood"][1])
            for x in range(cx - 6, cx + 7, 2):
                c.put(x, cy - open_ // 2 + 1, R["bone"][4])
                c.put(x + 1, cy + open_ - 1, R["bone"][4])
        for x in range(cx - 5, cx + 6, 3):
            c.put(x, cy - 4 - open_ // 2, R["cream"][4] if tier == 0 else R["gold"][3])
        if tier >= 1:
            c.part(circle(cx + 7, cy - 7 - open_ // 2, 2.5), R[CYCLE[n % len(CYCLE)]], "sphere", line=True)
        frames.append(c)
    return _finish(frames, flip=False), FPS


def mimic(n, h):
    wood = {"green": "moss", "lava": "blood", "ice": "blue", "yellow": "gold"}.get(h["main"], h["main"])
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    band = R["gold"] if wood not in ("gold",) else R["iron"]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        lift = (3, 6, 3, 1)[f]
        c.part(rect(4, 17, 27, 29), R[wood], "edge", line=True)
        c.fill(rect(4, 17, 27, 18) | rect(14, 17, 17, 29), band[2])
        if lift > 1:
            c.fill(rect(5, 17 - lift, 26, 16), R["blood"][1])
            c.part(poly([(6, 16), (8, 16), (7, 13)]) | poly([(20, 16), (22, 16), (21, 13)]) | poly([(13, 16), (15, 16), (14, 14)]), R["bone"], "flat")
            c.part(ellipse(10, 17, 4, 2) - rect(0, 18, 31, 31), R["pink"], "sphere")
        lid = poly([(3, 17 - lift), (28, 17 - lift), (27, 10 - lift), (22, 7 - lift), (9, 7 - lift), (4, 10 - lift)])
        c.part(lid, R[wood], "sphere", line=True)
        c.fill(rect(14, 7 - lift, 17, 17 - lift) & lid, band[3])
        for x in (7, 11, 19, 23):
            c.put(x, 17 - lift, R["bone"][4])
            c.put(x, 18 - lift, R["bone"][3])
        c.fill(rect(8, 11 - lift, 9, 12 - lift) | rect(21, 11 - lift, 22, 12 - lift), R["yellow"][4] if f != 3 else R[wood][1])
        if tier >= 1:
            c.fill(rect(4, 23, 27, 23), R["red"][2])
        frames.append(c)
    return _finish(frames, flip=False), FPS


def dragon(n, h):
    col = h["main"]
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[col]
    belly = R["cream"] if col not in ("bone", "gold") else R["orange"]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        wy = (-3, 0, 3, 0)[f]
        c.part(poly([(20, 14), (27, 3 + wy), (31, 9 + wy), (28, 15 + wy // 2), (24, 17)]), darker(ramp), "edge", line=True)
        c.part(thick(22, 25, 29, 27, 3.5) | thick(29, 27, 30, 22, 2), ramp, "edge", line=True)
        c.part(rect(21, 24, 24, 29), darker(ramp), "edge", line=True)
        c.part(ellipse(18, 21, 8, 7), ramp, "sphere", line=True)
        c.part(ellipse(15, 23, 4, 5), belly, "sphere")
        c.part(rect(12, 25, 15, 29), ramp, "edge", line=True)
        c.part(thick(15, 18, 11, 11, 4.5), ramp, "edge", line=True)
        c.part(ellipse(9, 9, 5, 4) | ellipse(4.5, 11, 3.5, 2.5), ramp, "sphere", line=True)
        c.part(poly([(10, 6), (14, 1), (13, 7)]), R["bone"], "edge", line=True)
        c.put(2, 10, OUTLINE)
        c.fill(rect(7, 8, 8, 8) if f != 1 else rect(7, 9, 8, 9), R["yellow"][4])
        c.part(poly([(18, 13), (23, 6 + wy), (25, 12 + wy // 2), (22, 16)]), ramp, "edge", line=True)
        if f == 3 and tier >= 1:
            c.part(ellipse(-1, 12, 3, 2), R["orange"], "sphere")
        if tier >= 2:
            _crown(c, 9, 6)
        frames.append(c)
    return _finish(frames, flip=False), FPS


def chicken(n, h):
    if h["theme"] not in ("lucky", "golden", "rainbow"):
        h = enemy_hint(n, ["lucky", "golden", "rainbow"][(n - 1) % 3])
    col = h["main"]
    tier = 2 if h["special"] else 1 if h["boss"] else 0
    ramp = R[col]
    frames = []
    for f in range(4):
        c = Canvas(32, 32)
        peck = f == 1 or f == 2
        c.fill(line(15, 24, 14, 29) | line(19, 24, 20, 29) | line(12, 29, 15, 29) | line(18, 29, 21, 29), R["gold"][2])
        c.part(poly([(22, 14), (28, 8), (27, 18)]), darker(ramp), "edge", line=True)
        c.part(ellipse(17, 19, 8, 6.5), ramp, "sphere", line=True)
        c.part(ellipse(19, 19, 4.5, 3), darker(ramp), "edge", line=True)
        hx, hy = (9, 17) if peck else (11, 10)
        c.part(circle(hx, hy, 4.5), ramp, "sphere", line=True)
        c.part(poly([(hx - 4, hy - 1), (hx - 8, hy + 1), (hx - 4, hy + 2)]), R["gold"], "edge", line=True)
        c.part(circle(hx - 1, hy - 5, 1.5) | circle(hx + 1.5, hy - 5.5, 1.5), R["red"], "sphere", line=True)
        c.part(ellipse(hx - 3, hy + 4, 1.2, 1.8), R["red"], "flat", line=True)
        c.put(hx - 2, hy - 1, OUTLINE)
        if tier >= 1:
            sparkles(c, c.opaque(), R["gold"], rng_for("chicken%d%d" % (n, f)), 2)
        frames.append(c)
    return _finish(frames, flip=False), FPS


FAMILIES = {
    "slime": slime, "bat": bat, "rat": rat, "snake": snake, "spider": spider, "goblin": goblin,
    "skeleton": skeleton, "ghost": ghost, "zombie": zombie, "orc": orc, "wolf": wolf, "golem": golem,
    "mage": mage, "knight": knight, "lizard": lizard, "eye": eye, "plant": plant, "mimic": mimic,
    "demon": demon, "dragon": dragon, "chicken": chicken, "angel": angel, "king": king,
}


def draw_creature(family, n, name=None):
    """Frames and frame rate for one enemy animation set; name is the record's English name, if known.
    An unknown family still gets a distinct creature: a slime whose colour its family name picks."""
    fn = FAMILIES.get(family)
    if fn is None:
        n = rng_for(family).randint(1, 10) + 20 * ((n - 1) % 2)
        fn = slime
    return fn(n, enemy_hint(n, name))
