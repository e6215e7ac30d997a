// The content loader: the data set and the three row tables, and the checker over whatever
// loads. A fault must come back as a ContentError, never as a crash; a data set the one-pass
// reader takes must read the same through the JSON tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/data/Content.hpp"
#include "core/data/ContentCheck.hpp"
#include "core/data/ContentError.hpp"
#include "core/data/DataSetLoader.hpp"
#include "core/data/DataSetScan.hpp"
#include "core/data/RowTableLoader.hpp"

namespace {

void ScanAgreesWithTree(const std::string& text) {
    const auto quick = delve::ScanDataSet(text);
    if (!quick) return;
    const delve::DataSet tree = delve::ParseDataSetTree(text, "dataset.json");
    if (quick->items() != tree.items() || quick->enemies() != tree.enemies() ||
        quick->texts() != tree.texts())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        delve::Content content;
        switch (data[0] % 4) {
            case 0:
                ScanAgreesWithTree(rest);
                content.dataSet = delve::ParseDataSet(rest, "dataset.json");
                break;
            case 1:
                content.tables.floorDB = delve::ParseFloorDatabase(rest, "floorDatabase.csv");
                break;
            case 2:
                content.tables.dropItemDB =
                    delve::ParseDropItemDatabase(rest, "dropItemDatabase.csv");
                break;
            default:
                content.tables.statusDB = delve::ParseStatusDatabase(rest, "statusDatabase.csv");
                break;
        }
        (void)delve::CheckContent(content);
    } catch (const delve::ContentError&) {
    }
    return 0;
}
