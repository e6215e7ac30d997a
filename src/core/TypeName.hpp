#pragma once

#include <string>
#include <string_view>

namespace delve {

// The unqualified name of a type ("GameMgr"), for log lines.
template <class T>
std::string TypeName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    const auto start = pretty.find("T = ") + 4;
    auto end = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, end - start);
    const auto colon = full.rfind("::");
    if (colon != std::string_view::npos) full.remove_prefix(colon + 2);
    return std::string(full);
}

}  // namespace delve
