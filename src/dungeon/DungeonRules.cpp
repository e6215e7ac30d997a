/*
 * Holds the sums behind floors, fights and drops, and keeps no state between calls. For a drop,
 * the hero's abilities first adjust the chance, then the roll, and the roll finally picks an item
 * from the row. Damage and health are worked out in float and brought back to int within limits.
 */
#include "dungeon/DungeonRules.hpp"

#include <cmath>
#include <limits>

#include "engine/platform/Random.hpp"
#include "hero/HeroMgr.hpp"

namespace delve {

// Floors 11 to 19 give row 1 and floor 20 gives row 1 with its boss. Past floor 1000 the area
// stays at 100, so 1500 is a boss floor on row 99 and 1505 a normal one on row 100.
FloorPlan PlanFloor(int floor) {
    int area = floor / 10;
    if (area < 1) return {false, 0};
    if (area > 100) area = 100;
    if (floor % 10 == 0) return {true, area - 1};
    return {false, area};
}

// Climbs by 0.5 per floor and starts over with each area: 0.5 on floor 1, 5.0 on 10, 0.5 on 11.
float FloorCoef(int floor) {
    return static_cast<float>((floor - 1) % 10) * 0.5f + 0.5f;
}

int SaturateInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}

namespace {

// A rounded-up float as an int, saturating at the ends of int.
int CeilToInt(float value) {
    // The limits are tested before the cast, which is undefined for values outside int. NaN would
    // pass both tests, so the damage methods filter it out first.
    const double up = std::ceil(static_cast<double>(value));
    if (up >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (up <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(up);
}

}  // namespace

// Rounding up keeps small health above zero: 1 at 0.5 stays 1, and 25 becomes 13.
int EnemyHpFor(int baseHp, float coef) {
    return CeilToInt(static_cast<float>(baseHp) * coef);
}

// Half the squared damage over defence: 10 against 4 gives 12.5, so 13 unless the cap is lower.
int EnemyNormalPart(int normalDmg, int def, int cap) {
    const float n = static_cast<float>(normalDmg);
    const float quotient = n * 0.5f * n / static_cast<float>(def);
    if (std::isnan(quotient)) return 0;  // no damage against no defence
    // Zero or negative defence ends here and yields the full cap.
    if (quotient < 0.0f || std::isinf(quotient)) return cap;
    const int part = CeilToInt(quotient);
    return part > cap ? cap : part;
}

// A tenth of the total: 25 gives 2, 35 gives 4, and 5 or less gives 0.
int MultiHitScale(int total) {
    const float tenth = static_cast<float>(total) * 0.1f;
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(tenth));
}

// A fifth of the squared damage over resistance, at least 1 for ordinary input: 10 against 8 gives
// 2.5, so 3.
int HeroNormalPart(int normalDmg, int resist, int cap) {
    const float n = static_cast<float>(normalDmg);
    const float quotient = 0.2f * n * n / static_cast<float>(resist);
    if (std::isnan(quotient)) return 1;
    if (quotient < 0.0f || std::isinf(quotient)) return cap;
    const int part = CeilToInt(quotient);
    if (part < 1) return 1;
    return part > cap ? cap : part;
}

DropAbilities DropAbilities::Of(const HeroMgr& hero) {
    DropAbilities acc;
    acc.lvUpOnly = hero.HasAcc(AccType::dropLvUpOnly);
    acc.potionOnly = hero.HasAcc(AccType::dropPotionOnly);
    acc.foodOnly = hero.HasAcc(AccType::dropFoodOnly);
    acc.dmgItemOnly = hero.HasAcc(AccType::dropDmgItemOnly);
    acc.rateZero = hero.HasAcc(AccType::dropRateZero);
    acc.rateUp = hero.HasAcc(AccType::dropRateUp);
    return acc;
}

float DropChance(float drop, const DropAbilities& acc) {
    float chance = drop;
    // Several "only" abilities still halve just once. The zero rate comes last and beats the
    // doubling.
    if (acc.lvUpOnly || acc.potionOnly || acc.foodOnly || acc.dmgItemOnly) chance *= 0.5f;
    if (acc.rateUp) chance *= 2.0f;
    if (acc.rateZero) chance = 0.0f;
    return chance;
}

// Later lines override earlier ones, so lvUpOnly wins. Each value falls inside the matching band
// of DropFromRow, whose upper bounds are inclusive: 0.07 is still the first band, 0.75 still food.
float DropSelector(float drawn, const DropAbilities& acc, engine::Random& random) {
    float r = drawn;
    if (acc.potionOnly) r = 1.0f;
    if (acc.foodOnly) r = 0.75f;
    if (acc.dmgItemOnly) r = random.Range(0.071f, 0.5f);
    if (acc.lvUpOnly) r = 0.07f;
    return r;
}

int DropFromRow(const dropItemDatabase::Param& row, float r, engine::Random& random) {
    if (r <= 0.07f) {
        const int pick[] = {row.book1, row.book2, row.mat1, row.mat2, row.mat3};
        return pick[random.Range(0, 4)];
    }
    if (r <= 0.16f) return row.arrow;
    if (r <= 0.25f) return row.dmgbook;
    if (r <= 0.5f) {
        const int pick[] = {row.wand1, row.wand2, row.wand3};
        return pick[random.Range(0, 2)];
    }
    if (r <= 0.75f) {
        const int pick[] = {row.food1, row.food2, row.food3};
        return pick[random.Range(0, 2)];
    }
    return row.potion1;
}

}  // namespace delve
