#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "items/Item.hpp"
#include "items/ItemPanels.hpp"
#include "items/PanelRef.hpp"

namespace delve {

// The store: one of ten fixed stock lists, chosen by the store level that follows the
// floor. Stock is never used up; the purchase itself is ItemMgr::BuyItem.
class StoreMgr : public SingletonComponent<StoreMgr> {
  public:
    // Number of store levels.
    static constexpr int StoreLevels = 10;

    // The current stock, in display order; entries are never changed after filling.
    std::vector<ItemPtr> storeList;
    // Number of entries, written only by countItemTotal.
    int storeItemTotalNum = 0;
    // The store panel's label, if any.
    PanelRef<IStorePanel> panel;

    // Builds the ten stock tables.
    StoreMgr();

    // Rebuilds the stock when the store level of the current floor has changed.
    void setStoreItem();
    // Shows "Lv" and the store level on the label.
    void setStoreLv();
    // Appends an entry filled from the record "item" + id.
    void addItemToStore(int id);
    // Removes that entry from the stock.
    void discardItem(const ItemPtr& item);
    // Empties the stock.
    void discardAllItem();
    // Counts the entries and shows the number on the label.
    void countItemTotal();
    // Local time as "yyMMddHHmmssfff".
    [[nodiscard]] std::string getCurrentTime() const;

    // The level the stock was built for; 0 before the first build.
    [[nodiscard]] int crntLevel() const { return crntStoreLv; }
    // The item ids offered at store level `level` (1..10); empty for any other level.
    [[nodiscard]] const std::vector<int>& stockTable(int level) const;

  private:
    int crntStoreLv = 0;
    std::vector<int> _store1, _store2, _store3, _store4, _store5, _store6, _store7, _store8,
        _store9, _store10;
};

}  // namespace delve
