/*
 * Stores the records in vectors and finds them through hash maps from key to position. Each getter
 * goes through Find, and Text builds on GetLang. Positions, unlike pointers, stay right when the
 * whole set is copied or moved.
 */
#include "core/data/DataSet.hpp"

namespace delve {

// The indexes are built from the members, as the parameters are already moved from. This relies on
// the vectors being declared before the indexes in the class.
DataSet::DataSet(std::vector<ItemDBData> items, std::vector<EnemyDBData> enemies,
                 std::vector<LangDBData> texts)
    : items_(std::move(items)),
      enemies_(std::move(enemies)),
      texts_(std::move(texts)),
      itemIndex_(BuildIndex(items_)),
      enemyIndex_(BuildIndex(enemies_)),
      textIndex_(BuildIndex(texts_)) {}

template <class Record>
DataSet::Index DataSet::BuildIndex(const std::vector<Record>& records) {
    Index index;
    index.reserve(records.size());
    // emplace keeps the first position of a repeated key: the record a scan meets first.
    for (std::size_t i = 0; i < records.size(); ++i)
        index.emplace(records[i].key, i);
    return index;
}

template <class Record>
const Record* DataSet::Find(const std::vector<Record>& records, const Index& index,
                            std::string_view key) {
    auto it = index.find(std::string(key));
    return it == index.end() ? nullptr : &records[it->second];
}

const ItemDBData* DataSet::GetItem(std::string_view key) const {
    return Find(items_, itemIndex_, key);
}

const EnemyDBData* DataSet::GetEnemy(std::string_view key) const {
    return Find(enemies_, enemyIndex_, key);
}

const LangDBData* DataSet::GetLang(std::string_view key) const {
    return Find(texts_, textIndex_, key);
}

std::string DataSet::Text(std::string_view key, int lang) const {
    const LangDBData* record = GetLang(key);
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (record == nullptr || lang < 0 || static_cast<std::size_t>(lang) >= record->lang.size())
        return std::string(key);
    return record->lang[static_cast<std::size_t>(lang)];
}

}  // namespace delve
