#include "core/data/RowTableLoader.hpp"

#include <charconv>
#include <sstream>
#include <utility>
#include <vector>

#include "core/data/ContentError.hpp"
#include "core/data/ShownValue.hpp"
#include "engine/platform/FileIO.hpp"

namespace delve {
namespace {

template <class Row>
using Column = std::pair<const char*, int Row::*>;

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    for (std::string& c : cells) {
        const auto first = c.find_first_not_of(" \t");
        const auto last = c.find_last_not_of(" \t");
        c = first == std::string::npos ? std::string() : c.substr(first, last - first + 1);
    }
    return cells;
}

template <class Row>
std::vector<Row> ParseTable(const std::string& text, const std::string& file,
                            const std::vector<Column<Row>>& columns) {
    std::vector<Row> rows;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::vector<std::string> cells = SplitCells(line);
        const std::string at = file + ": line " + std::to_string(lineNo);
        if (!headerSeen) {
            std::string expected;
            for (const auto& c : columns)
                expected += (expected.empty() ? "" : ",") + std::string(c.first);
            bool same = cells.size() == columns.size();
            for (std::size_t i = 0; same && i < cells.size(); ++i)
                same = cells[i] == columns[i].first;
            if (!same) {
                std::string msg = at + ": header must be \"";
                msg += expected;
                msg += "\"";
                throw ContentError(msg);
            }
            headerSeen = true;
            continue;
        }
        const std::string row = at + " (row " + std::to_string(rows.size()) + ")";
        if (cells.size() != columns.size())
            throw ContentError(row + ": has " + std::to_string(cells.size()) + " cells, needs " +
                               std::to_string(columns.size()));
        Row r{};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string& cell = cells[i];
            int value = 0;
            const char* end = cell.data() + cell.size();
            auto [ptr, ec] = std::from_chars(cell.data(), end, value);
            if (cell.empty() || ec != std::errc() || ptr != end) {
                std::string msg = row + ": column \"" + columns[i].first + "\": ";
                msg += Quoted(cell);
                msg += " is not a whole number";
                throw ContentError(msg);
            }
            r.*(columns[i].second) = value;
        }
        rows.push_back(r);
    }
    if (!headerSeen) throw ContentError(file + ": empty, needs a header row");
    return rows;
}

std::string ReadOrThrow(const std::filesystem::path& file) {
    engine::FileRead read = engine::ReadWholeFile(file);
    if (read.status != engine::ReadStatus::ok)
        throw ContentError(file.string() + ": cannot be read (" + read.error + ")");
    return std::move(read.bytes);
}

}  // namespace

floorDatabase ParseFloorDatabase(const std::string& text, const std::string& fileName) {
    using P = floorDatabase::Param;
    return {ParseTable<P>(text, fileName,
                          {{"lv", &P::lv},
                           {"low", &P::low},
                           {"high", &P::high},
                           {"boss1", &P::boss1},
                           {"boss2", &P::boss2}})};
}

dropItemDatabase ParseDropItemDatabase(const std::string& text, const std::string& fileName) {
    using P = dropItemDatabase::Param;
    return {ParseTable<P>(text, fileName,
                          {{"floor", &P::floor},
                           {"potion1", &P::potion1},
                           {"potion2", &P::potion2},
                           {"food1", &P::food1},
                           {"food2", &P::food2},
                           {"food3", &P::food3},
                           {"wand1", &P::wand1},
                           {"wand2", &P::wand2},
                           {"wand3", &P::wand3},
                           {"dmgbook", &P::dmgbook},
                           {"arrow", &P::arrow},
                           {"book1", &P::book1},
                           {"book2", &P::book2},
                           {"mat1", &P::mat1},
                           {"mat2", &P::mat2},
                           {"mat3", &P::mat3}})};
}

statusDatabase ParseStatusDatabase(const std::string& text, const std::string& fileName) {
    using P = statusDatabase::Param;
    return {ParseTable<P>(
        text, fileName,
        {{"lv", &P::lv}, {"exp", &P::exp}, {"hp", &P::hp}, {"atk", &P::atk}, {"def", &P::def}})};
}

floorDatabase LoadFloorDatabase(const std::filesystem::path& file) {
    return ParseFloorDatabase(ReadOrThrow(file), file.string());
}

dropItemDatabase LoadDropItemDatabase(const std::filesystem::path& file) {
    return ParseDropItemDatabase(ReadOrThrow(file), file.string());
}

statusDatabase LoadStatusDatabase(const std::filesystem::path& file) {
    return ParseStatusDatabase(ReadOrThrow(file), file.string());
}

}  // namespace delve
