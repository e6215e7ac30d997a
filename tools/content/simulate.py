#!/usr/bin/env python3
"""Plays the generated content with the game's rules (hard mode) to check the curve.

    python3 tools/content/simulate.py [--runs N] [--seed S]

A floor is played in 1/30 s steps: the hero walks right, stops in front of the nearest
enemy, swings every AtkFrq seconds (hitting every enemy within a short reach), enemies
that can see him shoot at their own interval, hunger ticks every 4 s.  The field layout
is simplified (enemies do not overlap the swing beyond 0.25 units), which is close
enough to see where a hero dies."""

import argparse
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import balance as B  # noqa: E402
from build_content import build  # noqa: E402

DT = 1.0 / 30


class Hero:
    def __init__(self, status, weapon=None, shield=None, rings=(), potions=None, food=None):
        self.status = status
        self.weapon, self.shield, self.rings = weapon, shield, list(rings)
        self.potions = potions  # (heal, count) or None
        self.food = food        # (fill, count) or None
        self.reset()

    def reset(self):
        self.lv, self.exp = 1, 0
        self.hp, self.stomach = self.status[1]["hp"], 100
        self.hunger = 0.0
        self.potion_left = self.potions[1] if self.potions else 0
        self.food_left = self.food[1] if self.food else 0

    # equipment totals as the game sums them
    def atk_range(self):
        lo = hi = 0
        coef, frq = 1.0, 0.2
        if self.weapon:
            kind, a, b, lv = self.weapon
            lo, hi = a + lv, b + lv
            coef, frq = B.SWING[kind]
        for (a, b, d1, d2, lv) in self.rings:
            lo += a + lv if a else 0
            hi += b + lv if b else 0
        row = self.status[self.lv]
        return row["atk"] + round(coef * lo), row["atk"] + round(coef * hi), frq

    def def_range(self):
        lo = hi = 0
        if self.shield:
            a, b, lv = self.shield
            lo, hi = a + lv, b + lv
        for (a, b, d1, d2, lv) in self.rings:
            lo += d1 + lv if d1 else 0
            hi += d2 + lv if d2 else 0
        row = self.status[self.lv]
        return row["def"] + lo, row["def"] + hi

    def max_hp(self):
        return self.status[self.lv]["hp"]

    def gain(self, exp):
        self.exp = min(99999999, self.exp + exp)
        rows = self.status
        while self.lv < len(rows) - 1 and self.exp >= rows[self.lv]["exp"]:
            self.lv += 1
        self.hp = min(self.hp, self.max_hp())


def play_floor(rng, hero, floor, content):
    """Plays one floor; returns False when the hero dies on it."""
    dataset, floors, _, _ = content
    enemies = dataset["EnemyDB"]
    area = floor // 10
    boss = area >= 1 and floor % 10 == 0
    row = floors[min(area, 100) - (1 if boss else 0)]
    c = ((floor - 1) % 10) * 0.5 + 0.5
    field = []

    def spawn(e, x, coef, is_boss=False):
        s, r = e["stats"], e["rate"]
        field.append(dict(x=x, hp=math.ceil(s[1] * coef) * B.HARD, atk=s[5] * B.HARD,
                          dfn=s[6] * B.HARD, frq=r[0] * B.HARD_FRQ, exp=s[2], timer=0.0,
                          reach=1.5 if is_boss else 0.5, half=0.5 if is_boss else 0.25))

    if boss:
        spawn(enemies[row["boss1"] if rng.random() < 0.7 else row["boss2"]], 1.8, 1, True)
    n = rng.randint(1, 10)
    for _ in range(n):
        spawn(enemies[rng.randint(row["low"], row["high"])], rng.uniform(-1.7, 1.7 if boss else 2.0), 5.0 if boss else c)
    x = -2.8
    swing_wait = 0.0
    while True:
        alive = [e for e in field if e["hp"] > 0]
        front = min((e for e in alive if e["x"] - e["half"] - 0.5 <= x + 0.25 and e["x"] >= x), key=lambda e: e["x"], default=None)
        if front is None:
            if x >= 2.9:
                return True
            x += DT
        else:
            swing_wait -= DT
            if swing_wait <= 0:
                lo, hi, frq = hero.atk_range()
                for e in alive:
                    if e["x"] <= front["x"] + 0.25 and e["x"] >= x:
                        d = rng.randint(lo, hi)
                        e["hp"] -= min(999999999, math.ceil(d * 0.5 * d / e["dfn"]))
                        if e["hp"] <= 0:
                            hero.gain(e["exp"])
                swing_wait = frq + DT
        for e in alive:
            if e["hp"] > 0 and e["frq"] > 0 and e["x"] - e["reach"] - e["half"] <= x + 0.25:
                e["timer"] += DT
                if e["timer"] > e["frq"]:
                    e["timer"] = 0.0
                    lo, hi = hero.def_range()
                    r = rng.randint(lo, hi)
                    hero.hp -= max(1, math.ceil(0.2 * e["atk"] * e["atk"] / max(r, 1)))
        hero.hunger += DT
        if hero.hunger > 4.0:
            hero.hunger = 0.0
            hero.stomach -= 1
            if hero.stomach < 0:
                hero.stomach = 0
                hero.hp -= 1
            else:
                hero.hp = min(hero.max_hp(), hero.hp + 2)
            if hero.food and hero.stomach < 40 and hero.food_left > 0:
                hero.food_left -= 1
                hero.stomach = min(100, hero.stomach + hero.food[0])
        if hero.potions and hero.hp < 0.35 * hero.max_hp() and hero.potion_left > 0:
            hero.potion_left -= 1
            hero.hp = min(hero.max_hp(), hero.hp + hero.potions[0])
        if hero.hp <= 0:
            return False


def run(rng, hero, start, content, limit=1100):
    hero.reset()
    f = start
    while f < start + limit:
        if not play_floor(rng, hero, f, content):
            return f, hero.lv
        f += 1
    return f, hero.lv


def item(content, i):
    return content[0]["ItemDB"][i]


def geared(content, floor, kind="sword", forge=0.5, extra_tiers=0, potions=8):
    """A hero with the weapon, shield and two rings of the tiers made for `floor`."""
    from items import SWORD0, WSWORD0, JSWORD0, SHIELD0, SHIELD_DEEP0, ATKRING0, ATKRING_DEEP0, DEFRING0, DEFRING_DEEP0
    first = {"sword": SWORD0, "wsword": WSWORD0, "jsword": JSWORD0}[kind]
    wt = min(B.WEAPON_TIERS, B.tier_at(floor, B.WEAPON_TIERS) + extra_tiers)
    w = item(content, first + wt - 1)
    st = min(B.SHIELD_TIERS, B.tier_at(floor, B.SHIELD_TIERS) + extra_tiers)
    sid = SHIELD0 + st - 1 if st <= 20 else SHIELD_DEEP0 + st - 21
    s = item(content, sid)
    rt = min(B.RING_TIERS, B.tier_at(floor, B.RING_TIERS) + extra_tiers)
    ra = item(content, ATKRING0 + rt - 1 if rt <= 10 else ATKRING_DEEP0 + rt - 11)
    rd = item(content, DEFRING0 + rt - 1 if rt <= 10 else DEFRING_DEEP0 + rt - 11)
    band = min(9, (floor - 1) // 100)
    potion = item(content, 1 + band)
    hero = Hero(content[3], weapon=(kind, w["atkl"], w["atkh"], int(w["lvuplmt"] * forge)),
                shield=(s["defl"], s["defh"], int(s["lvuplmt"] * forge)),
                rings=[(ra["atkl"], ra["atkh"], 0, 0, int(ra["lvuplmt"] * forge)),
                       (0, 0, rd["defl"], rd["defh"], int(rd["lvuplmt"] * forge))],
                potions=(potion["hp"], potions), food=(100, 5))
    return hero


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    dataset, floors, drops, status = build()
    status = [dict(r) for r in status]
    content = (dataset, floors, drops, status)

    deaths = sorted(run(rng, Hero(status), 1, content)[0] for _ in range(args.runs))
    print(f"fresh hero, alone from floor 1: dies on floors {deaths} (median {deaths[len(deaths) // 2]})")

    print("geared hero (tier gear for the start floor, forged halfway, 8 potions, food), from a restart floor:")
    for start in (11, 31, 101, 201, 401, 601, 801, 951):
        for label, extra in (("tier", 0), ("tier+1", 1)):
            results = sorted(run(rng, geared(content, start, extra_tiers=extra), start, content, 200)[0]
                             for _ in range(max(5, args.runs // 4)))
            print(f"  start {start:4d} {label:7s}: reaches {results}")
    results = sorted(run(rng, geared(content, 1000, extra_tiers=0, forge=1.0, potions=20), 1002, content, 50)[0]
                     for _ in range(5))
    print(f"  endless floors from 1002 with top gear forged to the limit and 20 potions: dies on {results}")


if __name__ == "__main__":
    main()
