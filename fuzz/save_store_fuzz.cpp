// The save store's reading of one file into each kind of value it holds. What it reads, it
// writes back to a file that reads the same, and writes it as the JSON library would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/Item.hpp"
#include "save/SaveBatch.hpp"
#include "save/SaveStore.hpp"
#include "save/records/DataCommon.hpp"
#include "save/records/DataHero.hpp"

namespace {

template <class T>
void ReadAndWriteBack(std::string_view bytes, std::string_view key, T start) {
    auto read = delve::SaveStore::parse(bytes, key, start);
    if (read.state != delve::StoredValue<T>::State::present) return;
    const auto json = delve::toJson(read.value);
    const std::string text = delve::SaveBatch::fileText(key, read.value);
    delve::OrderedJson file = delve::OrderedJson::object();
    file[std::string(key)] = json;
    if (text != file.dump(-1, ' ', false, delve::OrderedJson::error_handler_t::replace))
        __builtin_trap();
    auto again = delve::SaveStore::parse(text, key, start);
    if (again.state != delve::StoredValue<T>::State::present) __builtin_trap();
    if (delve::toJson(again.value) != json) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            ReadAndWriteBack(rest, "ITEM_LIST", std::vector<delve::ItemPtr>{});
            break;
        case 1:
            ReadAndWriteBack(rest, "DATA_HERO", delve::DataHero{});
            break;
        case 2:
            ReadAndWriteBack(rest, "DATA_COMMON", delve::DataCommon{});
            break;
        default:
            ReadAndWriteBack(rest, "DATA_STONE", 10);
            break;
    }
    return 0;
}
