/*
 * Makes text printable for messages in one bounded pass, shared by the plain and the quoted form.
 */
#include "core/data/ShownValue.hpp"

#include <cstdio>

#include "engine/text/Utf8.hpp"

namespace delve {
namespace {

// `maxChars` counts source characters, not output: a multi-byte sequence, an escaped quote or a
// \xNN each use up one. The size added after a cut is in bytes of the whole text.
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
        if (const std::size_t n = engine::Utf8SequenceLength(text, i); n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        // Room for the backslash, the x, two hex digits and the terminating zero.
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
