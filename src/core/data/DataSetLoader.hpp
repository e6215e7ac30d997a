#pragma once

#include <filesystem>
#include <string>

#include "core/data/DataSet.hpp"

namespace delve {

// Reads the keyed data set (an object with the arrays "ItemDB", "EnemyDB" and "LangDB",
// each element a record with its "key" and every field under its own name). Any missing
// field, wrong kind of value or unreadable file throws ContentError; nothing is defaulted.
DataSet LoadDataSet(const std::filesystem::path& file);

// The same from text already in memory; `fileName` is what the messages call it.
DataSet ParseDataSet(const std::string& text, const std::string& fileName);

// The same through a whole JSON tree: slower, and what ParseDataSet falls back on for any
// text the one-pass reader (ScanDataSet) is unsure of, so the two agree on every text.
DataSet ParseDataSetTree(const std::string& text, const std::string& fileName);

}  // namespace delve
