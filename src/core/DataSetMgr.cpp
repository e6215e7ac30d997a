/*
 * Answers lookups of enemy, item and row-table data from shared content, falling back to empty
 * data while none is set.
 */
#include "core/DataSetMgr.hpp"

namespace delve {

const Content& DataSetMgr::empty() {
    // Static, because the getters hand out references into it that must outlive the call.
    static const Content none;
    return none;
}

const std::vector<EnemyDBData>& DataSetMgr::EnemyDB() const { return get().dataSet.enemies(); }

const std::vector<ItemDBData>& DataSetMgr::ItemDB() const { return get().dataSet.items(); }

const EnemyDBData* DataSetMgr::GetEnemy(std::string_view id) const {
    return get().dataSet.GetEnemy(id);
}

const ItemDBData* DataSetMgr::GetItem(std::string_view id) const {
    return get().dataSet.GetItem(id);
}

const DataSet& DataSetMgr::dataSet() const { return get().dataSet; }

const RowTables& DBMgr::tables() const {
    static const RowTables none;
    return content ? content->tables : none;
}

}  // namespace delve
