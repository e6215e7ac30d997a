/*
 * Wears rings in various combinations and checks the abilities they add up to: maximum health,
 * body size and speed, and what picked-up coins turn into. Rings go on through EquipAcc, and the
 * results are read from hero() and body().
 */
#include <gtest/gtest.h>

#include "items/ItemWorld.hpp"

namespace delve::testing {
namespace {

class RingAbilities : public ItemWorld {
  protected:
    // Fills the slots from 0 in list order. A second call replaces what those slots hold but
    // leaves slots beyond its list as they were.
    void wear(std::initializer_list<std::pair<int, int>> rings) {
        int slot = 0;
        for (auto [id, lv] : rings)
            items().EquipAcc(give(id, 1, lv), slot++, false);
    }
};

TEST_F(RingAbilities, SameAbilitySumsLevels) {
    const int bare = hero().GetMaxHp();
    wear({{fx::HpRing, 0}});
    EXPECT_TRUE(hero().HasAcc(AccType::maxHp));
    EXPECT_EQ(hero().GetMaxHp(), bare) << "a level-0 ring is on but adds nothing";
    wear({{fx::HpRing, 2}, {fx::HpRing, 3}});
    EXPECT_EQ(hero().GetAccLv(AccType::maxHp), 5);
    EXPECT_EQ(hero().GetMaxHp(), bare + 50);
    // Takes off the level 2 ring; the level 3 ring in slot 1 remains, and at 10 health a level it
    // still gives 30.
    eqp().RemoveEquipment(eqp().acc[0]);
    EXPECT_EQ(hero().GetMaxHp(), bare + 30) << "the table is rebuilt on every change";
}

// Big and small rings cancel each other out, and a second big ring changes nothing: scale stays at
// 2 and speed at 0.6.
TEST_F(RingAbilities, SizeCounter) {
    struct Case {
        std::vector<int> rings;
        float scale;
        float speed;
    };
    const Case cases[] = {
        {{}, 1.0f, 1.0f},
        {{fx::BigRing}, 2.0f, 0.6f},
        {{fx::BigRing, fx::BigRing}, 2.0f, 0.6f},
        {{fx::BigRing, fx::SmallRing}, 1.0f, 1.0f},
        {{fx::SmallRing, fx::SmallRing}, 0.5f, 1.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rings.size());
        for (const ItemPtr& worn : eqp().acc) {
            if (worn->IsSet()) eqp().RemoveEquipment(worn);
        }
        int slot = 0;
        for (int id : c.rings)
            items().EquipAcc(give(id, 1, 1), slot++, false);
        EXPECT_FLOAT_EQ(body().transform().localScale().y, c.scale);
        EXPECT_FLOAT_EQ(body().speed, c.speed);
    }
}

TEST_F(RingAbilities, CoinsBecomeDoubledExperience) {
    wear({{fx::MoneyRing, 1}, {fx::CoinExpRing, 1}, {fx::ExpRing, 1}});
    const int coins = hero().dataHero.heroCoin;
    const int exp = hero().dataHero.heroExp;
    hero().pickUpCoin(5);
    // The three rings together turn 5 coins into 20 experience, and none of the 5 reaches the
    // purse.
    EXPECT_EQ(hero().dataHero.heroExp - exp, 20);
    EXPECT_EQ(hero().dataHero.heroCoin, coins);
}

}  // namespace
}  // namespace delve::testing
