#pragma once

#include <filesystem>

#include "core/data/DataSet.hpp"
#include "core/data/RowTables.hpp"

namespace delve {

// All shipped content: the keyed data set and the three row tables.
struct Content {
    DataSet dataSet;
    RowTables tables;
};

// Reads dataset.json and the three row-table files from `dataDir`; the first fault found
// throws ContentError.
Content LoadContent(const std::filesystem::path& dataDir);

}  // namespace delve
