#pragma once

#include "lang/EnumNames.hpp"

namespace delve {

// The five languages of the game; the number is the index into every text list.
enum class LangType { ja = 0, en = 1, zhcn = 2, zhtw = 3, ko = 4 };

template <>
struct EnumNames<LangType> {
    static constexpr std::array<std::string_view, 5> names{"ja", "en", "zhcn", "zhtw", "ko"};
    static constexpr std::string_view typeName = "LangType";
};

}  // namespace delve
