#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "core/data/DataSet.hpp"

namespace delve {

// Holds the item and enemy records of the keyed data set for the scene's lifetime.
class DataSetMgr : public SingletonComponent<DataSetMgr> {
  public:
    // `folder` is the content folder; the component reads it when first asked for.
    explicit DataSetMgr(std::filesystem::path folder = {}) : dataFolder(std::move(folder)) {}

    // The content folder holding dataset.json; given by the scene builder.
    std::filesystem::path dataFolder;

    // Shares a data set already loaded for the run instead of reading dataFolder at init.
    void Use(std::shared_ptr<const DataSet> data) {
        data_ = std::move(data);
        loaded_ = true;
    }

    // Every item record, in data-set order.
    [[nodiscard]] const std::vector<ItemDBData>& ItemDB() const { return data_->items(); }
    // Every enemy record, in data-set order.
    [[nodiscard]] const std::vector<EnemyDBData>& EnemyDB() const { return data_->enemies(); }
    // The record with key "item" + id, or nullptr.
    [[nodiscard]] const ItemDBData* GetItem(std::string_view key) const {
        return data_->GetItem(key);
    }
    // The record with key "enm" + id, or nullptr.
    [[nodiscard]] const EnemyDBData* GetEnemy(std::string_view key) const {
        return data_->GetEnemy(key);
    }
    // The whole data set, texts included (the text lookup reads it).
    [[nodiscard]] const DataSet& dataSet() const { return *data_; }

  protected:
    // Reads dataFolder/dataset.json unless a data set was handed in; a broken file throws
    // ContentError, which stops start-up with its message.
    void Init() override;

  private:
    // Never null: an empty set until Init or Use fills it.
    std::shared_ptr<const DataSet> data_ = std::make_shared<const DataSet>();
    bool loaded_ = false;
};

}  // namespace delve
