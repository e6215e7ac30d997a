#pragma once

#include <cstdint>

#include "core/data/RowTables.hpp"

namespace engine {
class Random;
}

namespace delve {

class HeroMgr;

// How a floor is filled: a boss floor or a normal one, and the floor-table row it uses.
struct FloorPlan {
    bool boss = false;
    int row = 0;
    friend bool operator==(FloorPlan, FloorPlan) = default;
};

// The plan of floor `floor`: row k serves floors 10k+1 to 10k+10, the boss on the tenth;
// rows stop at 100, so every floor beyond 1000 finds one.
FloorPlan PlanFloor(int floor);

// The hit-point factor of normal enemies on `floor`: 0.5 on an area's first floor, rising by
// 0.5 to 5.0 on its tenth.
float FloorCoef(int floor);

// `value` clamped into int, for sums and products of game numbers that may run past it.
int SaturateInt(std::int64_t value);

// An enemy's hit points from its base and the floor factor, in single precision, rounded up.
int EnemyHpFor(int baseHp, float coef);

// The part of a normal hit that gets through an enemy's defence: n² / (2 × def), rounded up
// in single precision, at most `cap` (also for a zero or negative defence).
int EnemyNormalPart(int normalDmg, int def, int cap);

// A multi-hit blow deals a tenth, in single precision, rounded half to even.
int MultiHitScale(int total);

// What a normal hit of `normalDmg` costs the hero against drawn resistance `resist`:
// 0.2 n² / r rounded up, in 1..cap.
int HeroNormalPart(int normalDmg, int resist, int cap);

// The rings that steer random drops.
struct DropAbilities {
    bool lvUpOnly = false;
    bool potionOnly = false;
    bool foodOnly = false;
    bool dmgItemOnly = false;
    bool rateZero = false;
    bool rateUp = false;

    // Read from the hero's ability table.
    static DropAbilities Of(const HeroMgr& hero);
};

// The random drop chance after the rings: halved once by any "only" ring, doubled by
// dropRateUp, zero with dropRateZero.
float DropChance(float drop, const DropAbilities& acc);

// The group selector: `drawn` unless an "only" ring fixes it (lvUpOnly wins over dmgItemOnly,
// over foodOnly, over potionOnly); dmgItemOnly draws its own value from `random`.
float DropSelector(float drawn, const DropAbilities& acc, engine::Random& random);

// The item of drop row `row` that selector `r` picks, choosing within a group with `random`.
int DropFromRow(const dropItemDatabase::Param& row, float r, engine::Random& random);

}  // namespace delve
