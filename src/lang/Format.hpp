#pragma once

#include <string>
#include <string_view>

#include "lang/KoreanParticles.hpp"

namespace delve {

// Fills the composite-format placeholders "{0}", "{1}" ... of a text with the arguments,
// in order; a text without them comes back unchanged. A Korean particle written in both
// forms after a placeholder takes the form that suits the inserted text.
template <class... Args>
std::string FormatText(std::string_view text, const Args&... args) {
    std::string out(text);
    int index = 0;
    auto fill = [&](const auto& arg) {
        std::string value;
        if constexpr (std::is_convertible_v<decltype(arg), std::string_view>) {
            value = std::string(std::string_view(arg));
        } else {
            value = std::to_string(arg);
        }
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (auto pos = out.find(mark); pos != std::string::npos;
             pos = out.find(mark, pos + value.size())) {
            out.replace(pos, mark.size(), value);
            ChooseParticle(out, pos + value.size(), value);
        }
    };
    (fill(args), ...);
    return out;
}

// Group separators every three digits, no decimals: the "N0" format.
inline std::string FormatN0(long long value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

}  // namespace delve
