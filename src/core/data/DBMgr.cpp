/*
 * Fills the three row tables from the data folder, handing them over only once all have loaded, so
 * a throw leaves `loaded_` false.
 */
#include "core/data/DBMgr.hpp"

#include "core/data/ContentFiles.hpp"
#include "core/data/RowTableLoader.hpp"

namespace delve {

void DBMgr::Init() {
    if (loaded_) return;
    RowTables tables;
    tables.dropItemDB = LoadDropItemDatabase(dataFolder / kDropTableFile);
    tables.floorDB = LoadFloorDatabase(dataFolder / kFloorTableFile);
    tables.statusDB = LoadStatusDatabase(dataFolder / kStatusTableFile);
    Use(std::move(tables));
}

}  // namespace delve
