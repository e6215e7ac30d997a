#pragma once

#include <filesystem>
#include <string>

#include "core/data/RowTables.hpp"

namespace delve {

// Each table is a CSV file: a header row with the column names in their fixed order, then
// one row per entry of whole numbers. A wrong header, a short or long row or a cell that
// is not a whole number throws ContentError naming the file, the line and the column.
floorDatabase LoadFloorDatabase(const std::filesystem::path& file);
dropItemDatabase LoadDropItemDatabase(const std::filesystem::path& file);
statusDatabase LoadStatusDatabase(const std::filesystem::path& file);

// The same from text already in memory; `fileName` is what the messages call it.
floorDatabase ParseFloorDatabase(const std::string& text, const std::string& fileName);
dropItemDatabase ParseDropItemDatabase(const std::string& text, const std::string& fileName);
statusDatabase ParseStatusDatabase(const std::string& text, const std::string& fileName);

}  // namespace delve
