#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Log.hpp"
#include "engine/platform/Random.hpp"
#include "lang/EnumNames.hpp"

namespace delve {

// The member of T whose name equals `str` exactly (case-sensitive); member 0 otherwise.
template <class T>
T StrToEnum(std::string_view str) {
    for (std::size_t i = 0; i < EnumCount<T>(); ++i) {
        if (EnumNames<T>::names[i] == str) return static_cast<T>(i);
    }
    return static_cast<T>(0);
}

// The member of T numbered `num`; an unknown number logs an error line and gives member 0.
template <class T>
T IntToEnum(int num, engine::Log& log) {
    if (num >= 0 && static_cast<std::size_t>(num) < EnumCount<T>()) return static_cast<T>(num);
    log.Error(std::to_string(num) + " cannot convert to " + std::string(EnumNames<T>::typeName));
    return static_cast<T>(0);
}

// A uniformly drawn member from `startIndex` (included) to the member count (excluded).
template <class T>
T GetRandomEnum(int startIndex, engine::Random& random) {
    const int last = static_cast<int>(EnumCount<T>()) - 1;
    return static_cast<T>(random.Range(startIndex, last));
}

}  // namespace delve
