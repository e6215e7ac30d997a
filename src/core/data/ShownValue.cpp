#include "core/data/ShownValue.hpp"

#include <cstdio>

namespace delve {
namespace {

// Length of the UTF-8 sequence starting at `s[i]`, or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned min = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    unsigned code = b & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        code = (code << 6) | (c & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

std::string Shown(std::string_view text, std::size_t maxChars, bool quoted) {
    std::string out;
    std::size_t chars = 0;
    std::size_t i = 0;
    for (; i < text.size() && chars < maxChars; ++chars) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            if (quoted && (b == '"' || b == '\\')) out += '\\';
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        if (const std::size_t n = Utf8Length(text, i); n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(b));
        out += hex;
        ++i;
    }
    const bool cut = i < text.size();
    if (cut) out += "…";
    if (quoted) out = '"' + out + '"';
    if (cut) out += " (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t maxChars) {
    return Shown(text, maxChars, false);
}

std::string Quoted(std::string_view text, std::size_t maxChars) {
    return Shown(text, maxChars, true);
}

}  // namespace delve
