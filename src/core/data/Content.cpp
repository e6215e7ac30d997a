/*
 * Loads the data set, then the floor, drop and status tables, each from its own file in one
 * directory; an exception from a loader passes straight to the caller, who gets no partial
 * content.
 */
#include "core/data/Content.hpp"

#include "core/data/ContentFiles.hpp"
#include "core/data/DataSetLoader.hpp"
#include "core/data/RowTableLoader.hpp"

namespace delve {

Content LoadContent(const std::filesystem::path& dataDir) {
    Content content;
    content.dataSet = LoadDataSet(dataDir / kDataSetFile);
    content.tables.floorDB = LoadFloorDatabase(dataDir / kFloorTableFile);
    content.tables.dropItemDB = LoadDropItemDatabase(dataDir / kDropTableFile);
    content.tables.statusDB = LoadStatusDatabase(dataDir / kStatusTableFile);
    return content;
}

}  // namespace delve
