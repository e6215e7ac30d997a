#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "core/data/Content.hpp"

namespace delve {

// Holds the item and enemy records of the keyed data set for the scene. The content is
// read once per run and shared by every scene that is built with it.
class DataSetMgr : public SingletonComponent<DataSetMgr> {
public:
    // The loaded content; set by the scene builder.
    std::shared_ptr<const Content> content;

    // Every enemy record, in data-set order.
    [[nodiscard]] const std::vector<EnemyDBData>& EnemyDB() const;
    // Every item record, in data-set order.
    [[nodiscard]] const std::vector<ItemDBData>& ItemDB() const;
    // The first enemy record whose key equals `id` exactly ("enm405"), or nullptr.
    [[nodiscard]] const EnemyDBData* GetEnemy(std::string_view id) const;
    // The first item record whose key equals `id` exactly ("item57"), or nullptr.
    [[nodiscard]] const ItemDBData* GetItem(std::string_view id) const;
    // The whole data set, texts included.
    [[nodiscard]] const DataSet& dataSet() const;

private:
    static const Content& empty();
    [[nodiscard]] const Content& get() const { return content ? *content : empty(); }
};

// Holds the three row tables for the scene.
class DBMgr : public SingletonComponent<DBMgr> {
public:
    // The loaded content; set by the scene builder.
    std::shared_ptr<const Content> content;

    [[nodiscard]] const dropItemDatabase& dropItemDB() const { return tables().dropItemDB; }
    [[nodiscard]] const floorDatabase& floorDB() const { return tables().floorDB; }
    [[nodiscard]] const statusDatabase& statusDB() const { return tables().statusDB; }

private:
    [[nodiscard]] const RowTables& tables() const;
};

}  // namespace delve
