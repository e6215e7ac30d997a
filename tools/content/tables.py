"""The row tables: drops by enemy level band and the hero's numbers per level."""

import balance as B
import items as I

DROP_COLUMNS = ["floor", "potion1", "potion2", "food1", "food2", "food3", "wand1", "wand2", "wand3",
                "dmgbook", "arrow", "book1", "book2", "mat1", "mat2", "mat3"]
STATUS_COLUMNS = ["lv", "exp", "hp", "atk", "def"]
FLOOR_COLUMNS = ["lv", "low", "high", "boss1", "boss2"]

# Three foods per band, from plain fare near the top to feasts deep down.
BAND_FOODS = [(23, 20, 25), (23, 25, 24), (25, 24, 361), (24, 26, 27), (26, 27, 361),
              (26, 27, 28), (27, 28, 21), (28, 21, 29), (28, 29, 22), (29, 22, 361)]


def drop_rows(bands):
    """Row b serves enemies of levels 100b..100b+99; bands 10 and deeper get the abyss set."""
    rows = []
    for b in range(bands):
        if b < 10:
            f1, f2, f3 = BAND_FOODS[b]
            rows.append(dict(floor=b, potion1=I.POTION0 + b, potion2=I.ELIXIR0 + min(b, 8),
                             food1=f1, food2=f2, food3=f3,
                             wand1=I.FIRE0 + b, wand2=I.THUNDER0 + b, wand3=I.ICE0 + b,
                             dmgbook=I.DMGBOOK0 + b, arrow=I.ARROW0 + b,
                             book1=I.ATKBOOK0 + b, book2=I.DEFBOOK0 + b,
                             mat1=I.WEAPON_MAT0 + b, mat2=I.SHIELD_MAT0 + b, mat3=I.RING_MAT0 + b))
        else:
            rows.append(dict(floor=b, potion1=I.ABYSS_POTION, potion2=I.ABYSS_ELIXIR,
                             food1=29, food2=22, food3=28,
                             wand1=I.ABYSS_FIRE, wand2=I.ABYSS_THUNDER, wand3=I.ABYSS_ICE,
                             dmgbook=I.ABYSS_DMGBOOK, arrow=I.ABYSS_ARROW,
                             book1=I.ABYSS_ATKBOOK, book2=I.ABYSS_DEFBOOK,
                             mat1=I.ABYSS_SCRAP, mat2=I.SHIELD_MAT0 + 9, mat3=I.RING_MAT0 + 9))
    return rows


def status_rows():
    rows = [dict(lv=0, exp=0, hp=B.level_hp(1), atk=B.level_atk(1), def_=B.level_def(1))]
    for lv in range(1, B.TOP_LEVEL + 1):
        rows.append(dict(lv=lv, exp=B.level_exp(lv), hp=B.level_hp(lv), atk=B.level_atk(lv),
                         def_=B.level_def(lv)))
    for r in rows:
        r["def"] = r.pop("def_")
    return rows
