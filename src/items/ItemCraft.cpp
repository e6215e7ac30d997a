/*
 * Lists the items that can take part in a craft, works out the outcome as a separate preview item,
 * and then carries that preview out. The preview's Num holds the crystal cost rather than a count,
 * and DoCraft charges exactly that, so the result passed in must come from GetCraftResult for the
 * same pair. Payment comes before the inventory is changed, so a refused craft leaves it as it
 * was.
 */
#include <algorithm>
#include <climits>

#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "core/data/Records.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMessages.hpp"
#include "items/ItemMgr.hpp"

namespace delve {
namespace {

// Evolutions one craft may go through before the level is taken as it stands.
constexpr int MaxEvolutions = 10;

bool isCraftable(ItemType type) {
    return type == ItemType::weapon || type == ItemType::shield || type == ItemType::ring;
}

}  // namespace

std::vector<ItemPtr> ItemMgr::GetCraftBaseList() {
    std::vector<ItemPtr> out;
    for (const ItemPtr& e : itemList) {
        if (isCraftable(e->Type) && e->Lmt > 0) out.push_back(e);
    }
    if (out.empty()) ShowMessage("UI_NoCraftBaseItem");
    return out;
}

std::vector<ItemPtr> ItemMgr::GetCraftMatList(const ItemPtr& baseItem) {
    std::vector<ItemPtr> out;
    if (baseItem) {
        for (const ItemPtr& e : itemList) {
            if (e != baseItem && e->Type == baseItem->Type) out.push_back(e);
        }
    }
    if (out.empty()) ShowMessage("UI_NoCraftBaseItem");
    return out;
}

// Adds both levels, then follows the evolution chain until the level fits the current record's
// limit. Levels 8 and 5 against a limit of 10 leave an excess of 3: an item that evolves moves to
// the next record at level 2, while one that cannot stays at 10 and costs 5 - 3 = 2.
ItemPtr ItemMgr::GetCraftResult(const Item& baseItem, const Item& matItem) const {
    int id = baseItem.Id;
    long long lv = static_cast<long long>(baseItem.Lv) + matItem.Lv;
    long long over = 0;
    for (int evolutions = 0;;) {
        const ItemDBData* rec = record(id);
        if (rec == nullptr) break;
        const int lmt = rec->lvuplmt;
        if (lv <= lmt) break;
        const long long excess = lv - lmt;
        if (rec->evoto < 1) {
            lv = lmt;
            over = excess;
            break;
        }
        // Passing the limit spends one level on the evolution.
        id = rec->evoto;
        lv = excess - 1;
        if (++evolutions >= MaxEvolutions) break;
    }
    ItemPtr preview = newItem(id);
    // Two levels loaded from a save can sum past int; the preview stops at its bound.
    preview->Lv = static_cast<int>(std::clamp<long long>(lv, INT_MIN, INT_MAX));
    preview->EquipFlg = baseItem.EquipFlg;
    preview->Num = static_cast<int>(std::clamp<long long>(matItem.Lv - over, INT_MIN, INT_MAX));
    return preview;
}

bool ItemMgr::DoCraft(ItemPtr baseItem, ItemPtr matItem, const Item& result) {
    if (!baseItem || !matItem || baseItem == matItem) return false;
    // Being at the limit stops the craft only when Evo is 0; any other Evo lets it go on.
    if (baseItem->Evo == 0 && baseItem->Lv >= baseItem->Lmt) {
        if (baseItem->Lv < 1) {
            ShowMessage("UI_CannotForge", baseItem->Name);
        } else {
            ShowMessage("UI_NoMoreForge", baseItem->GetNameWithLv());
        }
        return false;
    }
    GameMgr* game = GameMgr::Inst();
    if (game == nullptr || !game->CnsmStone(result.Num, true)) {
        ShowMessage("UI_NotEnoughStone");
        return false;
    }
    const int oldId = baseItem->Id;
    discardItem(matItem, true);
    // The record goes in first so that whatever Copy takes from the preview is what remains.
    if (const ItemDBData* rec = record(result.Id)) baseItem->setItem(*rec);
    baseItem->Copy(result);
    HeroMgr* hero = HeroMgr::Inst();
    if (hero != nullptr) hero->ResetAccAbility();
    const std::string name = baseItem->GetNameWithLv();
    // An evolved item that lands exactly on its new limit gets the limit message, not the
    // evolution one.
    if (baseItem->Lv == baseItem->Lmt) {
        ShowMessage("UI_ReachedLimit", name);
    } else if (baseItem->Id != oldId) {
        ShowMessage("UI_ItemEvolved", name);
    } else {
        ShowMessage("UI_GotItem", name);
    }
    if (hero != nullptr) hero->UpdateHeroStats(true);
    if (StatsMgr* stats = StatsMgr::Inst()) stats->itemCrafted();
    return true;
}

}  // namespace delve
