#pragma once

#include <optional>
#include <string_view>

#include "core/data/DataSet.hpp"

namespace delve {

// Reads a sound data set in one pass, straight into its records, with no JSON tree in
// between. It gives up (nullopt) at the first thing it is not sure of: bad syntax, a wrong
// kind of value, a missing or repeated field, an escape it does not decode. What it does
// read is exactly what the thorough reader would make of the same text, so the caller
// can leave every fault, and its message, to that reader.
std::optional<DataSet> ScanDataSet(std::string_view text);

}  // namespace delve
