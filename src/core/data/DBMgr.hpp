#pragma once

#include <filesystem>

#include "core/SingletonComponent.hpp"
#include "core/data/RowTables.hpp"

namespace delve {

// Holds the three row tables for the scene's lifetime; readers index `param` by position.
class DBMgr : public SingletonComponent<DBMgr> {
  public:
    // `folder` is the content folder; the component reads it when first asked for.
    explicit DBMgr(std::filesystem::path folder = {}) : dataFolder(std::move(folder)) {}

    // The content folder holding the row-table files; given by the scene builder.
    std::filesystem::path dataFolder;

    dropItemDatabase dropItemDB;
    floorDatabase floorDB;
    statusDatabase statusDB;

    // Hands in tables already loaded instead of reading dataFolder at init.
    void Use(RowTables tables) {
        dropItemDB = std::move(tables.dropItemDB);
        floorDB = std::move(tables.floorDB);
        statusDB = std::move(tables.statusDB);
        loaded_ = true;
    }

  protected:
    // Reads the three tables from dataFolder unless they were handed in; a broken file
    // throws ContentError.
    void Init() override;

  private:
    bool loaded_ = false;
};

}  // namespace delve
