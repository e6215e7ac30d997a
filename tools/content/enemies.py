"""The bestiary (ids 0..420) and the floor table that places it."""

import balance as B
import items as I
from enemy_words import BOSSES, ELITES, FAMILIES, RANKS, SPECIAL, STRATA, STRATUM_FAMILIES
from lang import join

ENEMY_COUNT = 421
NORMAL_DROP = 0.07      # chance of a random chest from a normal enemy
BOSS0, ELITE0 = 300, 400
ELITE_ROWS = (9, 29, 49, 69, 89)   # floors 100, 300, 500, 700, 900
# Ability ring order along the way: one on every fifth boss floor (50, 100, ... 1000).
SPECIAL_RING_ORDER = [3, 5, 0, 2, 12, 13, 9, 19, 1, 4, 6, 14, 7, 8, 10, 15, 16, 17, 11, 18]
ENDLESS_FLOOR = 1300    # the floor the endless set is as strong as


def record(i, image, name, lv, hp, exp, coin, atk, dfn, atk_frq, drop, drop_item=0, tag=""):
    return dict(key=f"enm{i}", index=i, tag=tag, image=image,
                stats=[int(lv), int(hp), int(exp), int(coin), int(atk), int(atk), int(dfn), int(drop_item)],
                rate=[round(float(atk_frq), 2), float(drop)], name=name)


def boss_stats(f, strength=1.0, toughness=1.0):
    """A boss is a wall: about thirty par hits to fell, and it hits hard and far."""
    A, R, H = B.par_hero(f)
    dfn = 0.18 * A * toughness
    hit = A * A / (2 * B.HARD * dfn)
    hp = 30 * hit / B.HARD * toughness
    per_hit = H / 90.0
    atk = (per_hit * R / (0.2 * B.HARD * B.HARD)) ** 0.5 * strength
    return max(1, round(hp)), max(1, round(atk)), max(1, round(dfn))


def boss_drop(row):
    """(rate, item) of the boss of floor-table row `row`."""
    if row == 0:
        return 2.0, I.REVIEW_ID
    if row % 5 == 4:
        return 2.0, I.SPECIAL_RING0 + SPECIAL_RING_ORDER[row // 5]
    if row % 10 == 2:
        return 2.0, I.RELIC_WEAPON0 + row // 10
    if row % 10 == 6:
        return 2.0, I.RELIC_SHIELD0 + row // 10
    if row % 10 == 7:
        return 2.0, I.RELIC_RING0 + row // 10
    return 1.0, I.AD0 + (0 if row < 34 else 1 if row < 67 else 2)


def build_enemies():
    out = {}

    def add(r):
        assert r["index"] not in out
        out[r["index"]] = r

    for k in range(100):
        s, a = divmod(k, 10)
        for j in range(3):
            n = 3 * a + j
            fam = STRATUM_FAMILIES[s][n % 10]
            name, strength, tough, frq = FAMILIES[fam]
            f = 10 * k + 2 + 3 * j
            hp, atk, dfn = B.enemy_stats(f, strength, tough, frq)
            add(record(3 * k + j, f"{fam}_{s + 1}", join(RANKS[n // 10], STRATA[s], name),
                       10 * k + 1 + 3 * j, hp, B.enemy_exp(f) * tough, B.enemy_coin(f), atk, dfn, frq,
                       NORMAL_DROP, tag=fam))
        fam, title = BOSSES[a]
        f = 10 * k + 10
        hp, atk, dfn = boss_stats(f)
        rate, item = boss_drop(k)
        add(record(BOSS0 + k, f"{fam}_{21 + s}", join(STRATA[s], title), f, hp, 15 * B.enemy_exp(f),
                   4 * B.enemy_coin(f), atk, dfn, 2.5, rate, item, tag="boss"))
    for e, row in enumerate(ELITE_ROWS):
        f = 10 * row + 10
        hp, atk, dfn = boss_stats(f, 1.2, 1.25)
        add(record(ELITE0 + e, f"king_{e + 1}", ELITES[e], f, hp, 25 * B.enemy_exp(f), 8 * B.enemy_coin(f),
                   atk, dfn, 2.5, 2.0, I.GEM0 + e, tag="elite"))

    # The hens never fight back; they are slow to fell and pay well.
    for i, f, egg in ((405, 40, 360), (408, 400, 362), (409, 700, 363)):
        image, name = SPECIAL[i]
        hp, _, dfn = B.enemy_stats(f, 1.0, 1.0)
        add(record(i, image, name, f, hp * 4, 6 * B.enemy_exp(f), 6 * B.enemy_coin(f), 0, dfn, 0.0,
                   2.0, egg, tag="hen"))
    # The wardens of floor 101 stand as normal enemies at coefficient 0.5.
    for i, drop in ((410, I.KEY0), (411, I.KEY0 + 1), (412, I.KEY0 + 2), (413, I.TWEET_ID)):
        image, name = SPECIAL[i]
        hp, atk, dfn = boss_stats(100, 0.8, 0.9)
        add(record(i, image, name, 100 + i - 410, hp * 1.2, 8 * B.enemy_exp(100), 3 * B.enemy_coin(100),
                   atk, dfn, 2.5, 2.0, drop, tag="warden"))
    # The guardians of floor 1001, and what waits beyond.
    for i in range(414, 420):
        image, name = SPECIAL[i]
        hp, atk, dfn = boss_stats(1050, 0.9, 1.0)
        rate, item = ((2.0, I.KEY0 + 3) if i == 414 else (2.0, I.KEY0 + 4) if i == 415 else (0.3, 0))
        add(record(i, image, name, 1001 + i - 414, hp * 1.5, 10 * B.enemy_exp(1050), 3 * B.enemy_coin(1050),
                   atk, dfn, 2.5, rate, item, tag="guardian"))
    image, name = SPECIAL[406]
    hp, atk, dfn = B.enemy_stats(ENDLESS_FLOOR, 1.2, 1.2, 2.0)
    add(record(406, image, name, 1200, hp, 2 * B.enemy_exp(ENDLESS_FLOOR), B.enemy_coin(ENDLESS_FLOOR),
               atk, dfn, 2.0, 0.1, tag="endless"))
    image, name = SPECIAL[407]
    hp, atk, dfn = boss_stats(ENDLESS_FLOOR, 1.2, 1.2)
    add(record(407, image, name, 1300, hp, 30 * B.enemy_exp(ENDLESS_FLOOR), 6 * B.enemy_coin(ENDLESS_FLOOR),
               atk, dfn, 2.5, 2.0, I.CROWN_ID, tag="endless"))
    image, name = SPECIAL[420]
    hp, atk, dfn = B.enemy_stats(1150, 1.3, 1.3, 2.6)
    add(record(420, image, name, 1150, hp, 3 * B.enemy_exp(1150), 2 * B.enemy_coin(1150), atk, dfn, 2.6,
               0.25, tag="mimic"))

    missing = [i for i in range(ENEMY_COUNT) if i not in out]
    assert not missing, f"no enemy for ids {missing}"
    return [out[i] for i in range(ENEMY_COUNT)]


def floor_rows():
    """Row k serves floors 10k+1..10k+10; row 100 the floors beyond 1000."""
    rows = []
    for k in range(100):
        elite = ELITE0 + ELITE_ROWS.index(k) if k in ELITE_ROWS else BOSS0 + k
        rows.append(dict(lv=k, low=3 * k, high=3 * k + 2, boss1=BOSS0 + k, boss2=elite))
    rows.append(dict(lv=100, low=414, high=420, boss1=407, boss2=407))
    return rows
