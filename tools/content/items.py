"""The item catalogue: ids 0..380, every record built from the words in item_words.py,
special_words.py and the curves in balance.py.  Id ranges are listed in data/README.md."""

import balance as B
from item_words import *  # noqa: F401,F403 - the word tables
from lang import L, ROMAN, fmt, join
from special_words import *  # noqa: F401,F403

ITEM_COUNT = 381

# Id ranges
POTION0, ELIXIR0, FOOD0, ARROW0 = 1, 11, 20, 30
ATKBOOK0, DEFBOOK0, DMGBOOK0 = 40, 50, 60
FIRE0, THUNDER0, ICE0 = 70, 80, 90
RELIC_WEAPON0, SWORD0, WSWORD0, JSWORD0 = 100, 110, 140, 170
WEAPON_MAT0, SHIELD0, SHIELD_MAT0, RELIC_SHIELD0 = 200, 210, 230, 240
ATKRING0, DEFRING0, RING_MAT0, RELIC_RING0 = 250, 260, 270, 280
METEOR0, SHIELD_DEEP0, SPECIAL_RING0 = 290, 300, 310
ATKRING_DEEP0, DEFRING_DEEP0 = 330, 340
AD0, REVIEW_ID, TWEET_ID, GEM0 = 350, 353, 354, 355
FRESH_EGG_ID, ALMANAC_ID, KEY0, CROWN_ID = 361, 364, 365, 370
ABYSS_FIRE, ABYSS_THUNDER, ABYSS_ICE, ABYSS_ARROW = 371, 372, 373, 374
ABYSS_DMGBOOK, ABYSS_ATKBOOK, ABYSS_DEFBOOK = 375, 376, 377
ABYSS_POTION, ABYSS_ELIXIR, ABYSS_SCRAP = 378, 379, 380

WEAPON_KINDS = (("sword", SWORD0), ("wsword", WSWORD0), ("jsword", JSWORD0))
MATERIAL_LEVELS = [1, 2, 3, 5, 8, 12, 17, 24, 33, 45]


SPACED = ("{a} {b}",) * 5


def band_floor(b):
    """The middle floor of store level / drop band b (0-based)."""
    return 100 * b + 50


def record(i, type_, name, des, img, sort, **f):
    r = dict(key=f"item{i}", index=i, rare=0, lv=0, num=1, price=0, hp=0, exp=0, food=0,
             lvuplmt=0, evoto=0, atkl=0, atkh=0, defl=0, defh=0, menu=1, countable=1,
             eqflg=0, scflg=0, actv=1, atkf=0.0, tag="", cat=type_, sort=sort, img=img,
             fx1="", fx2="", type=type_, name=name, des=des)
    r.update(f)
    return r


def sort_key(group, i):
    return f"{group}{i:03d}"


def price(x):
    """Round a price to a number that reads well in a store."""
    x = max(1, int(round(x)))
    step = 1 if x < 100 else 5 if x < 1000 else 50 if x < 10000 else 500
    return max(step, int(round(x / step)) * step)


def with_limit(des, lmt, evo):
    tail = DES["evolve"] if evo else DES["limit"]
    tail = fmt(tail, lmt=[str(lmt)] * 5)
    return [d + t if i in (0, 2, 3) else d + " " + t for i, (d, t) in enumerate(zip(des, tail))]


def nums(**kv):
    return {k: [str(v)] * 5 for k, v in kv.items()}


def tier_name(materials_per_tier, tier, noun, grades):
    m = MATERIALS[(tier - 1) // materials_per_tier]
    g = grades[(tier - 1) % materials_per_tier]
    return join(g, fmt(NO, a=m, b=noun))


def build_items():
    items = {}

    def add(r):
        assert r["index"] not in items, r["index"]
        items[r["index"]] = r

    add(record(0, "coin", NOTHING[0], NOTHING[1], "misc_0", "z000", menu=0, countable=0))

    # Potions: tier t serves store level / drop band t-1.
    for t in range(1, 11):
        hp = int(round(0.35 * B.level_hp(B.par_level(band_floor(t - 1))) + 10 * t))
        if t == 1:
            hp = 25
        add(record(POTION0 + t - 1, "potion", POTIONS[t - 1], fmt(DES["potion"], **nums(hp=hp)),
                   f"potion_{t}", sort_key("d", POTION0 + t - 1), hp=hp, num=3,
                   price=price(3 * hp * (0.4 + 0.05 * t))))
    for t in range(1, 10):
        hp = int(round(0.8 * B.level_hp(B.par_level(band_floor(t - 1) + 50)) + 20 * t))
        add(record(ELIXIR0 + t - 1, "potion", ELIXIRS[t - 1], fmt(DES["potion"], **nums(hp=hp)),
                   f"potion_{10 + t}", sort_key("d", ELIXIR0 + t - 1), hp=hp, num=1, rare=1,
                   price=price(hp * (1.0 + 0.15 * t))))

    for i, (name, food) in FOODS.items():
        add(record(i, "food", name, fmt(DES["food"], **nums(food=food)), f"food_{i - FOOD0 + 1}",
                   sort_key("e", i), food=food, num=3, price=price(food * (1.0 if i < 23 else 1.5)
                                                                   * (1 + (i - 20) * 0.8 if i < 23 else 1))))

    # Arrows: not scaled by the floor, so each tier is made for its band.
    for t in range(1, 11):
        A = B.par_hero(band_floor(t - 1))[0]
        lo, hi = int(round(1.6 * A)), int(round(2.2 * A))
        add(record(ARROW0 + t - 1, "arrow", fmt(NO, a=MATERIALS[t - 1], b=ARROW),
                   fmt(DES["arrow"], **nums(lo=lo, hi=hi)), f"arrow_{t}", sort_key("h", ARROW0 + t - 1),
                   atkl=lo, atkh=hi, num=10, price=price(10 * (4 + 0.25 * A))))

    # Forge books: a level range by tier; cheap and common, since levels are the main path.
    book_ranges = [(1, 1), (1, 2), (1, 3), (2, 4), (2, 5), (3, 6), (3, 8), (4, 10), (5, 12), (6, 15)]
    for t, (lo, hi) in enumerate(book_ranges, start=1):
        p = price(120 * t * (lo + hi))
        add(record(ATKBOOK0 + t - 1, "book", join(ATK_BOOK, [ROMAN[t - 1]] * 5, sep=SPACED),
                   fmt(DES["atkbook"], **nums(lo=lo, hi=hi)), f"book_{t}", sort_key("f", ATKBOOK0 + t - 1),
                   exp=1, atkl=lo, atkh=hi, num=1, price=p))
        add(record(DEFBOOK0 + t - 1, "book", join(DEF_BOOK, [ROMAN[t - 1]] * 5, sep=SPACED),
                   fmt(DES["defbook"], **nums(lo=lo, hi=hi)), f"book_{10 + t}",
                   sort_key("f", DEFBOOK0 + t - 1), exp=2, defl=lo, defh=hi, num=1, price=p))

    # Damage books: atkh x floor true damage to every enemy; about a third of a late-area
    # enemy's hit points for the quake book, the whole of them for the meteor scroll.
    for t in range(1, 11):
        f = band_floor(t - 1)
        hp, _, _ = B.enemy_stats(f)
        eff = B.HARD * hp * 3.0
        q = max(1, int(round(0.35 * eff / f)))
        m = max(2, int(round(1.0 * eff / f)))
        add(record(DMGBOOK0 + t - 1, "book", join(DMG_BOOK, [ROMAN[t - 1]] * 5, sep=SPACED),
                   fmt(DES["dmgbook"], **nums(hi=q)), f"book_{20 + t}", sort_key("f", DMGBOOK0 + t - 1),
                   exp=3, atkl=q, atkh=q, num=1, price=price(60 * t + 4 * q * f)))
        add(record(METEOR0 + t - 1, "book", join(METEOR, [ROMAN[t - 1]] * 5, sep=SPACED),
                   fmt(DES["dmgbook"], **nums(hi=m)), f"book_{30 + t}", sort_key("f", METEOR0 + t - 1),
                   exp=4, atkl=m, atkh=m, num=1, price=price(150 * t + 6 * m * f)))

    # Wands: damage range x floor, normal damage (defence applies).
    def wand(i, kind, t, fx, name, img):
        f = band_floor(t - 1)
        A = B.par_hero(f)[0]
        mult = {1: 2.6, 2: 1.7, 3: 1.1}[kind]
        hi = max(2, int(round(mult * A / f * (1 + 0.04 * t))))
        lo = max(1, int(round(hi * 0.75)))
        add(record(i, "wand", name, fmt(DES[f"wand{kind}"], **nums(lo=lo, hi=hi)), img,
                   sort_key("g", i), exp=kind, atkl=lo, atkh=hi, fx1=fx, num=2,
                   price=price(2 * (40 * t + 0.6 * A))))

    for t in range(1, 11):
        wand(FIRE0 + t - 1, 1, t, "wandFireFx", join(WANDS[1], [ROMAN[t - 1]] * 5, sep=SPACED), f"wand_{t}")
        wand(THUNDER0 + t - 1, 2, t, "wandThunderFx" if t < 7 else "wandThunderFx3",
             join(WANDS[2], [ROMAN[t - 1]] * 5, sep=SPACED), f"wand_{10 + t}")
        wand(ICE0 + t - 1, 3, t, "wandIceFx", join(WANDS[3], [ROMAN[t - 1]] * 5, sep=SPACED), f"wand_{20 + t}")

    # Weapons: thirty tiers per swing kind, each evolving into the next.
    for kind, first in WEAPON_KINDS:
        coef, swing = B.SWING[kind]
        for t in range(1, B.WEAPON_TIERS + 1):
            i = first + t - 1
            lo, hi = B.weapon_atk(kind, t)
            lmt = B.weapon_limit(t)
            evo = i + 1 if t < B.WEAPON_TIERS else 0
            des = with_limit(fmt(DES[kind], **nums(lo=lo, hi=hi, t=swing)), lmt, evo)
            add(record(i, "weapon", tier_name(3, t, SWORD_NOUN[kind], GRADES), des, f"{kind}_{t}",
                       sort_key("a", i), atkl=lo, atkh=hi, atkf=swing, fx1=kind, lvuplmt=lmt,
                       evoto=evo, hp=3, menu=2, countable=0, tag=kind,
                       price=price(B.gear_price(B.tier_floor(t, B.WEAPON_TIERS)))))

    # Shields: 210..229 then 300..309, one chain of thirty.
    shield_ids = list(range(SHIELD0, SHIELD0 + 20)) + list(range(SHIELD_DEEP0, SHIELD_DEEP0 + 10))
    for t, i in enumerate(shield_ids, start=1):
        lo, hi = B.shield_def(t)
        lmt = B.shield_limit(t)
        evo = shield_ids[t] if t < len(shield_ids) else 0
        noun = SHIELD_NOUNS[(t - 1) % 3]
        name = fmt(NO, a=MATERIALS[(t - 1) // 3], b=noun)
        add(record(i, "shield", name, with_limit(fmt(DES["shield"], **nums(lo=lo, hi=hi)), lmt, evo),
                   f"shield_{t}", sort_key("b", i), defl=lo, defh=hi, lvuplmt=lmt, evoto=evo, hp=3,
                   menu=2, countable=0, price=price(B.gear_price(B.tier_floor(t, B.SHIELD_TIERS)))))

    # Rings of attack and of defence: twenty tiers each.
    for first, deep, noun, attr, img0, dk in ((ATKRING0, ATKRING_DEEP0, ATK_RING, "atk", 1, "atkring"),
                                             (DEFRING0, DEFRING_DEEP0, DEF_RING, "def", 21, "defring")):
        ids = list(range(first, first + 10)) + list(range(deep, deep + 10))
        for t, i in enumerate(ids, start=1):
            lo, hi = B.ring_value(t)
            lmt = B.ring_limit(t)
            evo = ids[t] if t < len(ids) else 0
            name = tier_name(2, t, noun, RING_GRADES)
            stats = dict(atkl=lo, atkh=hi) if attr == "atk" else dict(defl=lo, defh=hi)
            add(record(i, "ring", name, with_limit(fmt(DES[dk], **nums(lo=lo, hi=hi)), lmt, evo),
                       f"ring_{img0 + t - 1}", sort_key("c", i), lvuplmt=lmt, evoto=evo, hp=2,
                       menu=2, countable=0, price=price(0.8 * B.gear_price(B.tier_floor(t, B.RING_TIERS))),
                       **stats))

    # Crafting materials: equipment that only brings its level. A found one arrives at a
    # level drawn up to `hp`, so `hp` is the level of its tier.
    for kind, first, img0 in (("weapon", WEAPON_MAT0, 1), ("shield", SHIELD_MAT0, 11), ("ring", RING_MAT0, 21)):
        for t in range(1, 11):
            lv = MATERIAL_LEVELS[t - 1]
            extra = dict(fx1="wsword", atkf=0.3) if kind == "weapon" else {}
            add(record(first + t - 1, kind, fmt(NO, a=MATERIALS[t - 1], b=SCRAP[kind]),
                       fmt(DES["scrap"], **nums(lv=lv)), f"material_{img0 + t - 1}",
                       sort_key("j", first + t - 1), lv=lv, hp=lv, rare=9, menu=2, countable=0,
                       price=price(lv * (15 + 0.4 * B.par(band_floor(t - 1)))), **extra))
    add(record(ABYSS_SCRAP, "weapon", join(ABYSS, SCRAP["weapon"]), fmt(DES["scrap"], **nums(lv=60)),
               "material_31", sort_key("j", ABYSS_SCRAP), lv=60, hp=60, rare=9, menu=2, countable=0,
               fx1="wsword", atkf=0.3, price=price(60 * (15 + 0.4 * B.par(1100)))))

    # Relics: boss treasures, three tiers above what their floor offers.
    for r in range(10):
        kinds = ("sword", "jsword", "wsword")
        kind = kinds[r % 3]
        wf = 100 * r + 30
        t = min(B.WEAPON_TIERS, B.tier_at(wf, B.WEAPON_TIERS) + 3)
        lo, hi = B.weapon_atk(kind, t)
        lmt = 2 * B.weapon_limit(t)
        coef, swing = B.SWING[kind]
        des = join(DES["relic"], with_limit(fmt(DES[kind], **nums(lo=lo, hi=hi, t=swing)), lmt, 0),
                   sep=("{a}{b}", "{a} {b}", "{a}{b}", "{a}{b}", "{a} {b}"))
        add(record(RELIC_WEAPON0 + r, "weapon", fmt(NO, a=EPITHETS[r], b=RELIC_NOUNS["weapon"]), des,
                   f"{kind}_{31 + r}", sort_key("a", RELIC_WEAPON0 + r), atkl=lo, atkh=hi, atkf=swing,
                   fx1=kind, lvuplmt=lmt, hp=5, rare=1, menu=2, countable=0, tag="relic",
                   price=price(3 * B.gear_price(wf))))
        sf = 100 * r + 70
        t = min(B.SHIELD_TIERS, B.tier_at(sf, B.SHIELD_TIERS) + 3)
        lo, hi = B.shield_def(t)
        lmt = 2 * B.shield_limit(t)
        des = join(DES["relic"], with_limit(fmt(DES["shield"], **nums(lo=lo, hi=hi)), lmt, 0))
        add(record(RELIC_SHIELD0 + r, "shield", fmt(NO, a=EPITHETS[r], b=RELIC_NOUNS["shield"]), des,
                   f"shield_{31 + r}", sort_key("b", RELIC_SHIELD0 + r), defl=lo, defh=hi, lvuplmt=lmt,
                   hp=5, rare=1, menu=2, countable=0, tag="relic", price=price(3 * B.gear_price(sf))))
        rf = 100 * r + 80
        t = min(B.RING_TIERS, B.tier_at(rf, B.RING_TIERS) + 2)
        lo, hi = B.ring_value(t)
        lmt = 2 * B.ring_limit(t)
        des = join(DES["relic"], with_limit(fmt(DES["relicring"], **nums(lo=lo, hi=hi, dlo=lo, dhi=hi)), lmt, 0))
        add(record(RELIC_RING0 + r, "ring", fmt(NO, a=EPITHETS[r], b=RELIC_NOUNS["ring"]), des,
                   f"ring_{41 + r}", sort_key("c", RELIC_RING0 + r), atkl=lo, atkh=hi, defl=lo, defh=hi,
                   lvuplmt=lmt, hp=5, rare=1, menu=2, countable=0, tag="relic",
                   price=price(3 * B.gear_price(rf))))

    # The twenty ability rings.
    for a, (ability, name, des, found, lmt) in enumerate(SPECIAL_RINGS):
        i = SPECIAL_RING0 + a
        if lmt:
            des = with_limit(des, lmt, 0)
        add(record(i, "ring", name, des, f"ring_{51 + a}", sort_key("c", i), fx2=ability, hp=found,
                   lvuplmt=lmt, rare=1, menu=2, countable=0, tag="special", price=20000))

    # Rewards.
    for i, (size, name, des) in ADS.items():
        add(record(i, "ad", name, des, f"ad_{size}", sort_key("i", i), lv=size, rare=2))
    add(record(REVIEW_ID, "review", REVIEW[0], REVIEW[1], "review_1", sort_key("i", REVIEW_ID), rare=2))
    add(record(TWEET_ID, "tweet", TWEET[0], TWEET[1], "tweet_1", sort_key("i", TWEET_ID), rare=2))

    # Keepsakes: no use of their own; menu 0 keeps them from being spent by a tap.
    for i, name in GEMS.items():
        add(record(i, "stone", name, KEEPSAKE, f"gem_{i - GEM0 + 1}", sort_key("k", i), menu=0, rare=3))
    for i, name in KEYS.items():
        add(record(i, "stone", name, KEEPSAKE, f"key_{i - KEY0 + 1}", sort_key("k", i), menu=0, rare=3))
    for n, (i, (name, des)) in enumerate(EGGS.items(), start=1):
        add(record(i, "stone", name, des, f"egg_{n}", sort_key("k", i), menu=0, rare=3))
    add(record(FRESH_EGG_ID, "food", FRESH_EGG, fmt(DES["food"], **nums(food=20)), "egg_4",
               sort_key("e", FRESH_EGG_ID), food=20, num=3, price=price(40)))
    q = items[DMGBOOK0 + 9]["atkh"] * 2
    add(record(ALMANAC_ID, "book", ALMANAC, fmt(DES["dmgbook"], **nums(hi=q)), "book_41",
               sort_key("f", ALMANAC_ID), exp=5, atkl=q, atkh=q, num=1, rare=1, price=price(5000)))

    lo, hi = B.ring_value(B.RING_TIERS)
    add(record(CROWN_ID, "ring", CROWN[0], with_limit(CROWN[1], 60, 0), "ring_71", sort_key("c", CROWN_ID),
               atkl=2 * lo, atkh=2 * hi, defl=2 * lo, defh=2 * hi, lvuplmt=60, hp=10, rare=1, menu=2,
               countable=0, tag="relic", price=99999))

    # The abyss set: drops of the levels beyond 1000.
    f = 1100
    A = B.par_hero(f)[0]
    for i, kind, fx, img in ((ABYSS_FIRE, 1, "wandFireFx", "wand_31"), (ABYSS_THUNDER, 2, "wandThunderFx3", "wand_32"),
                             (ABYSS_ICE, 3, "wandIceFx", "wand_33")):
        hi = max(2, int(round({1: 2.6, 2: 1.7, 3: 1.1}[kind] * A / f * 1.5)))
        lo = int(round(hi * 0.75))
        add(record(i, "wand", join(ABYSS, WANDS[kind]), fmt(DES[f"wand{kind}"], **nums(lo=lo, hi=hi)), img,
                   sort_key("g", i), exp=kind, atkl=lo, atkh=hi, fx1=fx, num=2, rare=1, price=price(4 * A)))
    lo, hi = int(round(1.6 * A)), int(round(2.2 * A))
    add(record(ABYSS_ARROW, "arrow", join(ABYSS, ARROW), fmt(DES["arrow"], **nums(lo=lo, hi=hi)), "arrow_11",
               sort_key("h", ABYSS_ARROW), atkl=lo, atkh=hi, num=10, rare=1, price=price(40 * A)))
    hp, _, _ = B.enemy_stats(f)
    q = int(round(0.35 * B.HARD * hp * 3 / f))
    add(record(ABYSS_DMGBOOK, "book", join(ABYSS, DMG_BOOK), fmt(DES["dmgbook"], **nums(hi=q)), "book_42",
               sort_key("f", ABYSS_DMGBOOK), exp=3, atkl=q, atkh=q, rare=1, price=price(4 * q * f)))
    add(record(ABYSS_ATKBOOK, "book", join(ABYSS, ATK_BOOK), fmt(DES["atkbook"], **nums(lo=8, hi=20)),
               "book_43", sort_key("f", ABYSS_ATKBOOK), exp=1, atkl=8, atkh=20, rare=1, price=price(40000)))
    add(record(ABYSS_DEFBOOK, "book", join(ABYSS, DEF_BOOK), fmt(DES["defbook"], **nums(lo=8, hi=20)),
               "book_44", sort_key("f", ABYSS_DEFBOOK), exp=2, defl=8, defh=20, rare=1, price=price(40000)))
    hp = int(round(0.4 * B.level_hp(B.TOP_LEVEL)))
    add(record(ABYSS_POTION, "potion", join(ABYSS, POTIONS[2]), fmt(DES["potion"], **nums(hp=hp)), "potion_20",
               sort_key("d", ABYSS_POTION), hp=hp, num=3, rare=1, price=price(3 * hp)))
    hp = int(round(0.9 * B.level_hp(B.TOP_LEVEL)))
    add(record(ABYSS_ELIXIR, "potion", join(ABYSS, ELIXIRS[1]), fmt(DES["potion"], **nums(hp=hp)), "potion_21",
               sort_key("d", ABYSS_ELIXIR), hp=hp, num=1, rare=1, price=price(2 * hp)))

    missing = [i for i in range(ITEM_COUNT) if i not in items]
    assert not missing, f"no item for ids {missing}"
    return [items[i] for i in range(ITEM_COUNT)]
