#pragma once

#include "engine/scene/Component.hpp"
#include "items/Item.hpp"

namespace delve {

// A small scripted player for headless runs and tests: every `interval` seconds of game time
// it does what an attentive player would with the public manager operations only. It wears
// the best gear it holds, reads forge books, drinks when hurt, eats when hungry, keeps a
// potion on the first shortcut slot, restocks potions and food in the store, buys a better
// weapon when it can afford one and crafts spare gear into what it wears.
class AutoPlayer : public engine::Component {
  public:
    // Game seconds between two decisions.
    float interval = 1.0f;
    // Drinks below this share of the maximum health.
    float drinkBelow = 0.5f;
    // Eats below this share of the maximum stomach.
    float eatBelow = 0.5f;
    // Buys another pack when fewer pieces than this are held.
    int restockBelow = 3;
    // Keeps at least this many coins after buying gear.
    int coinReserve = 50;

    // What the player did so far, for tests and the run's log.
    int equips = 0;
    int drinks = 0;
    int meals = 0;
    int purchases = 0;
    int crafts = 0;
    int booksRead = 0;

    // One round of decisions, as if `interval` had passed.
    void Think();

  protected:
    void Update() override;

  private:
    void wearBest();
    void readForgeBooks();
    void drinkAndEat();
    void keepPotionOnShortcut();
    void shop();
    void craftSpareGear();

    float sinceThink_ = 0.0f;
};

}  // namespace delve
