/*
 * Plays the menu side of the game by rules, in rounds paced by Update. Each Think runs fixed steps
 * that read the shared item list and equipment slots, compare pieces by simple scores and act
 * through the managers. A step sees what earlier ones changed: gear is worn first, so forge books
 * and crafting go into the best pieces. The public counters rise as the steps act.
 */
#include "items/AutoPlayer.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"

namespace delve {
namespace {

// Ring abilities that cost more than they bring to a player who lets the hero fight alone.
constexpr std::array<std::string_view, 5> kAvoidedAbilities{"dropRateZero", "coinToFood",
                                                            "coinToHp", "smallHero", "bigHero"};

// Weighs the summed damage range by the weapon kind and drops the fraction. A level 1 "sword" with
// base 3..5 has the range 4..6 and scores 2.0 * 10 = 20.
int attackScore(const Item& item) {
    return static_cast<int>(item.GetWeaponTypeCoef() *
                            static_cast<float>(item.GetAtkMin() + item.GetAtkMax()));
}

int defenceScore(const Item& item) {
    return item.GetDefMin() + item.GetDefMax();
}

// A score of -1 bars a ring from being worn. An ability adds 10 plus the level, so a level 2 ring
// with an ability and no base values scores 12.
int ringScore(const Item& item) {
    if (std::ranges::find(kAvoidedAbilities, item.Fx2) != kAvoidedAbilities.end()) return -1;
    const int bonus = item.Fx2.empty() ? 0 : 10 + item.Lv;
    return item.GetAtkMin() + item.GetAtkMax() + item.GetDefMin() + item.GetDefMax() + bonus;
}

bool heroAlive() {
    const HeroMgr* hero = HeroMgr::Inst();
    return hero != nullptr && hero->hero && hero->hero->isAlive;
}

// The first entry of this type that still has pieces, or null.
ItemPtr firstHeld(const ItemMgr& items, ItemType type) {
    for (const ItemPtr& e : items.itemList) {
        if (e->Type == type && e->Num > 0) return e;
    }
    return nullptr;
}

// Adds up all entries of the type, since pieces can be split over several.
int piecesHeld(const ItemMgr& items, ItemType type) {
    int n = 0;
    for (const ItemPtr& e : items.itemList) {
        if (e->Type == type) n += e->Num;
    }
    return n;
}

// Growing means gaining a level or evolving, so a piece at its limit still qualifies when it has a
// form to evolve into.
bool canGrow(const Item& item) {
    return item.Evo != 0 || item.Lv < item.Lmt;
}

}  // namespace

void AutoPlayer::Update() {
    sinceThink_ += time().deltaTime;
    if (sinceThink_ < interval) return;
    // Starting again from zero drops the excess, so a long frame leads to one round, not several.
    sinceThink_ = 0.0f;
    Think();
}

void AutoPlayer::Think() {
    // The steps dereference both managers without checking, so this test has to stay ahead of
    // them.
    if (ItemMgr::Inst() == nullptr || EqpMgr::Inst() == nullptr) return;
    wearBest();
    readForgeBooks();
    drinkAndEat();
    keepPotionOnShortcut();
    shop();
    craftSpareGear();
}

void AutoPlayer::wearBest() {
    ItemMgr& items = *ItemMgr::Inst();
    EqpMgr& eqp = *EqpMgr::Inst();
    ItemPtr bestWeapon;
    for (const ItemPtr& w : items.getWeaponList()) {
        if (!bestWeapon || attackScore(*w) > attackScore(*bestWeapon)) bestWeapon = w;
    }
    // The new piece must score strictly higher, so equal weapons don't swap places every round. An
    // empty slot holds an unset item, hence IsSet rather than a null test.
    if (bestWeapon && bestWeapon != eqp.weapon &&
        (!eqp.weapon->IsSet() || attackScore(*bestWeapon) > attackScore(*eqp.weapon))) {
        items.EquipItem(bestWeapon, true);
        ++equips;
    }
    ItemPtr bestShield;
    for (const ItemPtr& s : items.getShieldList()) {
        if (!bestShield || defenceScore(*s) > defenceScore(*bestShield)) bestShield = s;
    }
    if (bestShield && bestShield != eqp.shield &&
        (!eqp.shield->IsSet() || defenceScore(*bestShield) > defenceScore(*eqp.shield))) {
        items.EquipItem(bestShield, true);
        ++equips;
    }
    // Unworn rings go into the weakest slot they beat, one ability of each kind at most.
    for (const ItemPtr& ring : items.getRingList()) {
        if (ring->IsEquiped() || ringScore(*ring) < 0) continue;
        // Checked against the slots as they are now, so two new rings with the same ability aren't
        // both put on in one round.
        const bool sameAbilityWorn =
            !ring->Fx2.empty() && std::ranges::any_of(eqp.acc, [&](const ItemPtr& worn) {
                return worn->Fx2 == ring->Fx2;
            });
        if (sameAbilityWorn) continue;
        int weakest = 0;
        for (int i = 1; i < EqpMgr::AccSlots; ++i) {
            // An empty slot counts as -2, below even the -1 of an avoided ring, so empty slots
            // fill up first. On a tie the lowest slot wins.
            const int si = eqp.acc[i]->IsSet() ? ringScore(*eqp.acc[i]) : -2;
            const int sw = eqp.acc[weakest]->IsSet() ? ringScore(*eqp.acc[weakest]) : -2;
            if (si < sw) weakest = i;
        }
        const ItemPtr& worn = eqp.acc[weakest];
        if (!worn->IsSet() || ringScore(*ring) > ringScore(*worn)) {
            items.EquipAcc(ring, weakest, true);
            ++equips;
        }
    }
}

void AutoPlayer::readForgeBooks() {
    if (!heroAlive()) return;
    ItemMgr& items = *ItemMgr::Inst();
    const EqpMgr& eqp = *EqpMgr::Inst();
    // Walks a copy because using a book may change the inventory list. The copied pointers also
    // keep the entries alive.
    const std::vector<ItemPtr> entries = items.itemList;
    for (const ItemPtr& book : entries) {
        if (book->Type != ItemType::book || book->Num <= 0) continue;
        const Item* target = book->Exp == 1   ? eqp.weapon.get()
                             : book->Exp == 2 ? eqp.shield.get()
                                              : nullptr;
        // A book is kept while its target is missing or at its level limit. The level is read anew
        // for each book, so one that reaches the limit stops the following ones. Each entry gives
        // up at most one piece per round.
        if (target == nullptr || !target->IsSet() || target->Lv >= target->Lmt) continue;
        items.UseItem(book);
        ++booksRead;
    }
}

// Uses at most one potion and one food per round. With a maximum of 30 and a share of 0.5, the
// hero drinks at 14 but not at 15. The heroAlive test also guarantees the hero manager used below.
void AutoPlayer::drinkAndEat() {
    if (!heroAlive()) return;
    ItemMgr& items = *ItemMgr::Inst();
    HeroMgr& hero = *HeroMgr::Inst();
    if (static_cast<float>(hero.dataHero.heroHp) <
        drinkBelow * static_cast<float>(hero.GetMaxHp())) {
        if (ItemPtr potion = firstHeld(items, ItemType::potion)) {
            items.UseItem(potion);
            ++drinks;
        }
    }
    if (static_cast<float>(hero.dataHero.heroStomach) <
        eatBelow * static_cast<float>(hero.GetMaxStomach())) {
        if (ItemPtr food = firstHeld(items, ItemType::food)) {
            items.UseItem(food);
            ++meals;
        }
    }
}

void AutoPlayer::keepPotionOnShortcut() {
    ItemMgr& items = *ItemMgr::Inst();
    // Whatever already sits in the slot stays, even if it isn't a potion.
    if (items.GetShortcutItem(0)) return;
    for (const ItemPtr& e : items.itemList) {
        if (e->Type == ItemType::potion && e->MenuType == 1) {
            items.SetItemToShortcut(e, 1);
            return;
        }
    }
}

void AutoPlayer::shop() {
    ItemMgr& items = *ItemMgr::Inst();
    const StoreMgr* store = StoreMgr::Inst();
    const HeroMgr* hero = HeroMgr::Inst();
    if (store == nullptr || hero == nullptr) return;
    // BuyItem works on the current item, so the selection is borrowed for each purchase and put
    // back at the end.
    const ItemPtr previous = items.crntItem;
    const auto buy = [&](const ItemPtr& entry) {
        items.crntItem = entry;
        // A purchase can add an entry or grow an existing stack, so the sum of both is compared;
        // an unchanged sum isn't counted.
        const int before = items.ITEM_COUNT() + piecesHeld(items, entry->Type);
        items.BuyItem(1);
        if (items.ITEM_COUNT() + piecesHeld(items, entry->Type) != before) ++purchases;
    };
    // The cheapest pack of each consumable the hero is running out of.
    for (const ItemType type : {ItemType::potion, ItemType::food}) {
        if (piecesHeld(items, type) >= restockBelow) continue;
        ItemPtr cheapest;
        for (const ItemPtr& e : store->storeList) {
            if (e->Type == type && (!cheapest || e->Price < cheapest->Price)) cheapest = e;
        }
        // Consumables may use up the last coins; the reserve applies only to the weapon below.
        if (cheapest && hero->dataHero.heroCoin >= cheapest->Price) buy(cheapest);
    }
    // A stronger weapon than the one worn, if it leaves the reserve.
    const EqpMgr& eqp = *EqpMgr::Inst();
    ItemPtr upgrade;
    for (const ItemPtr& e : store->storeList) {
        if (e->Type != ItemType::weapon) continue;
        // With 120 coins and a reserve of 50, a weapon for 70 still qualifies and one for 71
        // doesn't.
        if (hero->dataHero.heroCoin - e->Price < coinReserve) continue;
        if (eqp.weapon->IsSet() && attackScore(*e) <= attackScore(*eqp.weapon)) continue;
        if (!upgrade || attackScore(*e) > attackScore(*upgrade)) upgrade = e;
    }
    if (upgrade) buy(upgrade);
    items.crntItem = previous;
}

void AutoPlayer::craftSpareGear() {
    ItemMgr& items = *ItemMgr::Inst();
    const EqpMgr& eqp = *EqpMgr::Inst();
    const GameMgr* game = GameMgr::Inst();
    if (game == nullptr) return;
    // The braced list holds its own pointers, so base stays the same object even if crafting
    // changes a slot.
    for (const ItemPtr& base : {eqp.weapon, eqp.shield}) {
        if (!base->IsSet() || base->Lmt <= 0 || !canGrow(*base)) continue;
        // The spare piece of the same type with the highest level.
        ItemPtr material;
        for (const ItemPtr& e : items.itemList) {
            // Only the type has to match, not the id. Worn pieces are never used up as material.
            if (e == base || e->Type != base->Type || e->IsEquiped()) continue;
            if (!material || e->Lv > material->Lv) material = e;
        }
        if (!material) continue;
        // The preview's Num is the crystal cost of the craft, not a count of pieces.
        const ItemPtr preview = items.GetCraftResult(*base, *material);
        if (preview->Num > game->stoneNum) continue;
        if (items.DoCraft(base, material, *preview)) ++crafts;
    }
}

}  // namespace delve
