"""The numbers behind the content: one place for every curve, so a designer can retune
the whole game here and regenerate.  All enemy numbers are the *base* values of the data
set; the game multiplies enemy hit points, attack and defence by 5 in hard mode (the
default) and makes enemies attack four times as often.  The formulas below are written
with that in mind; simulate.py plays the result."""

import math

TOP_LEVEL = 1000
HARD = 5          # hard mode multiplier on enemy hp, atk, def
HARD_FRQ = 0.25   # hard mode multiplier on the enemy attack interval


def par(f):
    """Power of the floor: the attack a well-kept hero brings to floor f (1..1000)."""
    f = max(1, f)
    return 5.0 + 0.9 * f + 0.0025 * f * f


# ---------------------------------------------------------------- hero levels
def level_exp(lv):
    """Total experience at which level lv is left (strictly rising)."""
    if lv <= 0:
        return 0
    return int(round(12 * lv ** 2.05)) + 6 * lv


def level_hp(lv):
    lv = max(lv, 1)
    return 40 + 7 * (lv - 1) + (lv * lv) // 250


def level_atk(lv):
    lv = max(lv, 1)
    return 5 + int(round(0.55 * (lv - 1)))


def level_def(lv):
    lv = max(lv, 1)
    return 4 + int(round(0.45 * (lv - 1)))


def par_level(f):
    """The level a hero has on floor f a few floors after his restart floor."""
    return max(1, int(round(2 + f ** 0.85)))


# ---------------------------------------------------------------- equipment
WEAPON_TIERS = 30          # per swing kind
SHIELD_TIERS = 30
RING_TIERS = 20            # per kind (attack rings, defence rings)
SWING = {  # coefficient the game applies to equipment attack, seconds per swing
    "sword": (2.0, 0.80),
    "jsword": (1.42, 0.50),
    "wsword": (1.0, 0.30),
}


def tier_floor(tier, tiers):
    """The floor a tier is made for: tier 1 at floor 1, the last tier at floor 1000."""
    return 1 + round((tier - 1) * 999 / (tiers - 1))


def weapon_atk(kind, tier):
    """(atkl, atkh) of a weapon tier.  Kinds are balanced on damage per second:
    (coef * atk)^2 / swing time is about the same for the three kinds."""
    coef, swing = SWING[kind]
    base = 0.42 * par(tier_floor(tier, WEAPON_TIERS)) + 2
    # equal (coef*atk)^2/swing against the heavy sword
    scale = math.sqrt(swing / SWING["sword"][1]) * SWING["sword"][0] / coef
    hi = base * scale
    return max(1, int(round(hi * 0.8))), max(2, int(round(hi)))


def weapon_limit(tier):
    """Forge limit: roughly the gap to the next tier, so forging and evolving is smooth."""
    return 5 + int(round(0.06 * par(tier_floor(tier, WEAPON_TIERS))))


def shield_def(tier):
    base = 0.45 * par(tier_floor(tier, SHIELD_TIERS)) + 2
    return max(1, int(round(base * 0.75))), max(2, int(round(base)))


def shield_limit(tier):
    return 5 + int(round(0.06 * par(tier_floor(tier, SHIELD_TIERS))))


def ring_value(tier):
    base = 0.10 * par(tier_floor(tier, RING_TIERS)) + 1
    return max(1, int(round(base * 0.8))), max(1, int(round(base)))


def ring_limit(tier):
    return 3 + int(round(0.03 * par(tier_floor(tier, RING_TIERS))))


def gear_price(floor):
    """Coins for a piece of equipment meant for `floor`."""
    return int(round(60 + 12 * par(floor)))


# ---------------------------------------------------------------- enemies
def par_hero(f):
    """(attack, defence, hp) of the hero the floor is tuned against: his level on this
    floor plus a heavy sword and a shield of the tier for the floor, forged halfway."""
    lv = par_level(f)
    # The first floors are tuned for a hero with nothing on; gear weighs in by floor 60.
    w = min(1.0, max(0.0, (f - 5) / 55.0))
    t = tier_at(f, WEAPON_TIERS)
    lo, hi = weapon_atk("sword", t)
    forge = weapon_limit(t) // 2
    atk = level_atk(lv) + w * SWING["sword"][0] * ((lo + hi) / 2 + forge)
    slo, shi = shield_def(tier_at(f, SHIELD_TIERS))
    dfn = level_def(lv) + w * ((slo + shi) / 2 + shield_limit(tier_at(f, SHIELD_TIERS)) // 2)
    return atk, dfn, level_hp(lv)


def tier_at(f, tiers):
    """The best tier made for floors up to f."""
    t = 1
    while t < tiers and tier_floor(t + 1, tiers) <= f:
        t += 1
    return t


# Hits a par hero needs on a normal enemy at floor coefficient 1, and the share of his
# health one enemy attack takes: the two dials of the whole dungeon.
HITS_AT_PAR = 2.6
HIT_SHARE = 1.0 / 320


def enemy_stats(f, strength=1.0, toughness=1.0, atk_frq=2.0):
    """Base (hp, atk, def) of a normal enemy living on floor f."""
    A, R, H = par_hero(f)
    # hero hit on it: A^2 / (2 * HARD * def); its effective hp: HARD * hp
    dfn = max(1.0, 0.16 * A * toughness)
    hit = A * A / (2 * HARD * dfn)
    hp = max(1.0, HITS_AT_PAR * hit / HARD * toughness)
    # its hit on the hero: 0.2 * (HARD * atk)^2 / R, tuned to a share of his health,
    # scaled with its attack time so slow hitters hit harder
    per_hit = H * HIT_SHARE * (atk_frq / 2.0)
    atk = max(1.0, math.sqrt(per_hit * R / (0.2 * HARD * HARD))) * strength
    return int(round(hp)), int(round(atk)), int(round(dfn))


def enemy_exp(f):
    """Experience of a normal enemy on floor f: a hero restarting there is back at the
    floor's level after some fourteen kills."""
    return max(1, int(round(level_exp(par_level(f)) / 14.0)))


def enemy_coin(f):
    """Coins a normal enemy drops (each is a pickup on the field, so kept small)."""
    return max(1, int(round(1 + 1.5 * math.sqrt(f))))
