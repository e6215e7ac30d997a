#pragma once

#include <array>
#include <string_view>

#include "lang/EnumNames.hpp"

namespace delve {

// The kind of swing effect the worn weapon makes; any other Fx1 text gives none.
enum class SwordFxType { none = 0, sword = 1, wsword = 2, jsword = 3 };

template <>
struct EnumNames<SwordFxType> {
    static constexpr std::array<std::string_view, 4> names{"none", "sword", "wsword", "jsword"};
    static constexpr std::string_view typeName = "SwordFxType";
};

}  // namespace delve
