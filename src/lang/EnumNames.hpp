#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace delve {

// Member names of a game enumeration, indexed by member number. Every enumeration that the
// data set names by text specialises this next to its definition, for example:
//
//   enum class LangType { ja, en, zhcn, zhtw, ko };
//   template <> struct EnumNames<LangType> {
//       static constexpr std::array<std::string_view, 5> names{"ja", "en", "zhcn", "zhtw", "ko"};
//       static constexpr std::string_view typeName = "LangType";
//   };
//
// Members must be numbered 0, 1, 2 ... without gaps.
template <class T>
struct EnumNames;

// Number of members of T.
template <class T>
constexpr std::size_t EnumCount() {
    return EnumNames<T>::names.size();
}

// The name of member `value` ("" when out of range).
template <class T>
constexpr std::string_view EnumName(T value) {
    const auto i = static_cast<std::size_t>(value);
    return i < EnumCount<T>() ? EnumNames<T>::names[i] : std::string_view{};
}

}  // namespace delve
