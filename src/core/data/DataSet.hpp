#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/data/Records.hpp"

namespace delve {

// The keyed data set: item, enemy and text records in data-set order, read-only once
// built. Lookups are exact and case-sensitive; with a key present twice the first record
// in data-set order wins, as a front-to-back scan would find it.
class DataSet {
  public:
    DataSet() = default;
    DataSet(std::vector<ItemDBData> items, std::vector<EnemyDBData> enemies,
            std::vector<LangDBData> texts);

    // Every item record, in data-set order.
    [[nodiscard]] const std::vector<ItemDBData>& items() const { return items_; }
    // Every enemy record, in data-set order.
    [[nodiscard]] const std::vector<EnemyDBData>& enemies() const { return enemies_; }
    // Every text record, in data-set order.
    [[nodiscard]] const std::vector<LangDBData>& texts() const { return texts_; }

    // The item record with this key ("item57"), or nullptr.
    [[nodiscard]] const ItemDBData* GetItem(std::string_view key) const;
    // The enemy record with this key ("enm405"), or nullptr.
    [[nodiscard]] const EnemyDBData* GetEnemy(std::string_view key) const;
    // The text record with this id ("UI_LvUp"), or nullptr.
    [[nodiscard]] const LangDBData* GetLang(std::string_view key) const;
    // The text of `key` in language `lang` (0 ja, 1 en, 2 zhcn, 3 zhtw, 4 ko); the key
    // itself when there is no such record or entry, so a gap shows instead of failing.
    [[nodiscard]] std::string Text(std::string_view key, int lang) const;

  private:
    using Index = std::unordered_map<std::string, std::size_t>;
    template <class Record>
    static Index BuildIndex(const std::vector<Record>& records);
    template <class Record>
    static const Record* Find(const std::vector<Record>& records, const Index& index,
                              std::string_view key);

    std::vector<ItemDBData> items_;
    std::vector<EnemyDBData> enemies_;
    std::vector<LangDBData> texts_;
    Index itemIndex_;
    Index enemyIndex_;
    Index textIndex_;
};

}  // namespace delve
