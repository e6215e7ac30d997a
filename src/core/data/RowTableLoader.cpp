/*
 * Turns CSV text into vectors of structs with int members. ParseTable serves all three tables: it
 * checks the first non-blank line against the expected column names, then stores each later cell
 * through the member pointer paired with its column. The Load functions read a file and pass its
 * text and path to the matching Parse function. A fault in reading or in the text leaves as
 * ContentError, so no partly read table is returned.
 */
#include "core/data/RowTableLoader.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/ContentError.hpp"
#include "core/data/ShownValue.hpp"
#include "engine/platform/FileIO.hpp"

namespace delve {
namespace {

// A header name and the member its cells go to. The list of these sets both the order and the
// number of cells that a line must have.
template <class Row>
using Column = std::pair<const char*, int Row::*>;

// The cells of `line` split at every comma, spaces and tabs around each one trimmed.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    // The views point into the text behind `line` and are valid only as long as it is.
    cells.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // At the last cell `comma` is npos, and substr cuts the oversized count down to what is
        // left. A trailing comma yields one more, empty cell: "1, 2 ," splits into 1, 2 and an
        // empty one.
        std::string_view cell = line.substr(start, comma - start);
        const auto first = cell.find_first_not_of(" \t");
        const auto last = cell.find_last_not_of(" \t");
        cells.push_back(first == std::string_view::npos ? std::string_view()
                                                        : cell.substr(first, last - first + 1));
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

template <class Row>
std::vector<Row> ParseTable(const std::string& text, const std::string& file,
                            const std::vector<Column<Row>>& columns) {
    std::vector<Row> rows;
    std::vector<std::string_view> cells;
    const std::string_view all(text);
    std::size_t next = 0;
    int lineNo = 0;
    bool headerSeen = false;
    // Messages are put together only for a line at fault.
    const auto at = [&] { return file + ": line " + std::to_string(lineNo); };
    const auto row = [&] { return at() + " (row " + std::to_string(rows.size()) + ")"; };
    while (next < all.size()) {
        // A last line without a line feed ends at the end of the text; `next` then lands one past
        // it and stops the loop.
        const std::size_t end = std::min(all.find('\n', next), all.size());
        std::string_view line = all.substr(next, end - next);
        next = end + 1;
        ++lineNo;
        // Lets files with CRLF line ends through; otherwise the last cell would keep the '\r'.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Without this a UTF-8 byte order mark would become part of the first column name and the
        // header would not match.
        if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        // Blank lines are allowed anywhere, before the header too, and still count in `lineNo`.
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        SplitCells(line, cells);
        if (!headerSeen) {
            // Comparing the counts first keeps the index within both lists.
            bool same = cells.size() == columns.size();
            for (std::size_t i = 0; same && i < cells.size(); ++i)
                same = cells[i] == columns[i].first;
            if (!same) {
                std::string expected;
                for (const auto& c : columns)
                    expected += (expected.empty() ? "" : ",") + std::string(c.first);
                std::string msg = at() + ": header must be \"";
                msg += expected;
                msg += "\"";
                throw ContentError(msg);
            }
            headerSeen = true;
            continue;
        }
        if (cells.size() != columns.size())
            throw ContentError(row() + ": has " + std::to_string(cells.size()) + " cells, needs " +
                               std::to_string(columns.size()));
        Row r{};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string_view cell = cells[i];
            int value = 0;
            const char* cellEnd = cell.data() + cell.size();
            auto [ptr, ec] = std::from_chars(cell.data(), cellEnd, value);
            // The pointer test refuses trailing characters, as in 12a or 3.5, and the error code
            // refuses 3000000000 as out of range for int. A minus sign is accepted, a plus sign is
            // not.
            if (cell.empty() || ec != std::errc() || ptr != cellEnd) {
                std::string msg = row() + ": column \"" + columns[i].first + "\": ";
                msg += Quoted(cell);
                msg += " is not a whole number";
                throw ContentError(msg);
            }
            r.*(columns[i].second) = value;
        }
        rows.push_back(r);
    }
    // Reached when the text is empty or all blank. A header with no rows below it is fine and
    // gives an empty table.
    if (!headerSeen) throw ContentError(file + ": empty, needs a header row");
    return rows;
}

std::string ReadOrThrow(const std::filesystem::path& file) {
    engine::FileRead read = engine::ReadWholeFile(file);
    if (read.status != engine::ReadStatus::ok)
        throw ContentError(file.string() + ": cannot be read (" + read.error + ")");
    // A member of a local is not moved on return by itself, so the explicit move saves copying the
    // whole file.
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

// All sixteen columns must be present in this order, including those the game does not read.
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
