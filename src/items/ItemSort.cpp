/*
 * Compares two keys in steps, each reached only when the one before ties: letters folded to lower
 * case, then length, then the first difference in case.
 */
#include "items/ItemSort.hpp"

#include <algorithm>

namespace delve {
namespace {

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

int CompareSortKeys(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes above 0x7F, as in UTF-8 text, sort after ASCII even where char
        // is signed.
        const auto fa = static_cast<unsigned char>(fold(a[i]));
        const auto fb = static_cast<unsigned char>(fold(b[i]));
        if (fa != fb) return sign(static_cast<int>(fa) - static_cast<int>(fb));
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (isUpper(a[i]) != isUpper(b[i])) return isUpper(a[i]) ? 1 : -1;
    }
    return sign(a.compare(b));
}

}  // namespace delve
