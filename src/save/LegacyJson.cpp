/*
 * Writes the legacy records as compact ASCII JSON by hand and reads them back through the JSON
 * library. Writing visits a record's fields in order and picks an appendValue overload by field
 * type; strings are decoded from UTF-8 one code point at a time and escaped as UTF-16 units.
 * Reading parses the whole text, then lays it over a default record, turning both kinds of failure
 * into a SaveError.
 */
#include "save/LegacyJson.hpp"

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "save/RecordJson.hpp"

namespace delve {
namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

void appendUnit(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hexDigits[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at `pos`, moving past it; malformed input gives U+FFFD and
// moves past one byte, as a lenient decoder does.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    constexpr std::uint32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    // The smallest code point that needs a sequence of this length. The check at the end uses it
    // to refuse overlong forms: C0 80 decodes to 0, below 0x80.
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return replacement;
    }
    // pos + extra is the index of the sequence's last byte, so a sequence cut off by the end of
    // the text stops here before any read past it.
    if (pos + extra >= text.size()) {
        ++pos;
        return replacement;
    }
    // A bad byte moves pos by one only, so what follows is decoded afresh: E2 82 41 gives U+FFFD
    // twice and then 'A'.
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return replacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return replacement;
    }
    pos += extra + 1;
    return cp;
}

void appendValue(std::string& out, int value) {
    out += std::to_string(value);
}
// Without its own overload a bool would convert to int and come out as 1 or 0.
void appendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}
void appendValue(std::string& out, const std::string& value) {
    out += legacyJsonString(value);
}

template <class Record>
void appendRecord(std::string& out, const Record& record) {
    out += '{';
    bool first = true;
    visitFields(record, [&](const char* name, const auto& field) {
        if (!first) out += ',';
        first = false;
        out += '"';
        // Names are written as they stand, unlike string values, so a field name must not need
        // escaping.
        out += name;
        out += "\":";
        appendValue(out, field);
    });
    out += '}';
}

template <class T>
SaveResult<T> parseLegacy(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value, which the next line tests.
    OrderedJson parsed = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return SaveError{SaveErrorKind::badJson, "the text is not JSON"};
    try {
        return fromJsonOver(parsed, T{});
    } catch (const RecordShapeError& e) {
        return SaveError{SaveErrorKind::wrongShape,
                         std::string("the JSON does not fit the record: ") + e.what()};
    }
}

}  // namespace

std::string legacyJsonString(std::string_view text) {
    std::string out = "\"";
    // The loop has no step of its own: nextCodePoint moves pos by at least one byte. Each continue
    // in the switch goes on to the next character, past the general escaping below.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::uint32_t cp = nextCodePoint(text, pos);
        switch (cp) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\r':
                out += "\\r";
                continue;
            default:
                break;
        }
        if (cp >= 32 && cp <= 126) {
            out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
            appendUnit(out, cp);
        } else {
            // Outside the basic plane a character is two UTF-16 units, each escaped.
            const std::uint32_t v = cp - 0x10000;
            appendUnit(out, 0xD800 + (v >> 10));
            appendUnit(out, 0xDC00 + (v & 0x3FF));
        }
    }
    out += '"';
    return out;
}

std::string legacyJson(const otherSaveData& record) {
    std::string out;
    appendRecord(out, record);
    return out;
}

std::string legacyJson(const std::vector<itemSaveData>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        appendRecord(out, items[i]);
    }
    out += ']';
    return out;
}

SaveResult<otherSaveData> parseLegacyOther(std::string_view text) {
    return parseLegacy<otherSaveData>(text);
}

SaveResult<std::vector<itemSaveData>> parseLegacyItems(std::string_view text) {
    return parseLegacy<std::vector<itemSaveData>>(text);
}

}  // namespace delve
