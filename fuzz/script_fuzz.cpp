// The reader of --script files.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/script/ScriptReader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const delve::ScriptReading reading =
        delve::ReadScript(std::string_view(reinterpret_cast<const char*>(data), size));
    // A reading is either actions in time order or one error; never both, never out of range.
    if (reading.error && !reading.actions.empty()) __builtin_trap();
    for (const delve::ScriptAction& action : reading.actions)
        if (!(action.at >= 0.0 && action.at <= delve::kMaxScriptTime)) __builtin_trap();
    return 0;
}
