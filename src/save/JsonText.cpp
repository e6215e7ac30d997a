#include "save/JsonText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text/Utf8.hpp"

namespace delve {
namespace {

void appendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            break;
    }
    static constexpr char hex[] = "0123456789abcdef";
    const std::array<char, 6> escaped{'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
    out.append(escaped.data(), escaped.size());
}

}  // namespace

const std::string& FieldKeys::at(std::size_t index, const char* name) {
    // A record visits the same fields in the same order every time; the name is checked all
    // the same, so a record that skips a field still comes out right.
    if (index < keys_.size() && keys_[index].name == name) return keys_[index].text;
    std::string text(index == 0 ? "{" : ",");
    appendJsonString(text, name);
    text += ':';
    if (index < keys_.size()) {
        keys_[index] = {name, std::move(text)};
    } else {
        keys_.push_back({name, std::move(text)});
    }
    return keys_[index].text;
}

void appendJsonString(std::string& out, std::string_view text) {
    const std::size_t before = out.size();
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    const auto* run = p;
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++p;
        } else if (c >= 0x80) {
            const std::size_t length = engine::Utf8SequenceLength(
                text,
                static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(text.data())));
            if (length == 0) {
                // Damaged text is rare; the library's own replacement rules keep its bytes as
                // they always were.
                out.resize(before);
                out += OrderedJson(std::string(text))
                           .dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
                return;
            }
            p += length;
        } else {
            out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
            appendEscape(out, c);
            run = ++p;
        }
    }
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    out += '"';
}

void appendJsonInteger(std::string& out, std::int64_t value) {
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void appendJsonInteger(std::string& out, std::uint64_t value) {
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void appendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The library's dump formats numbers with this function; calling it directly spares a
    // tree node and an output stream per number.
    std::array<char, 64> digits{};
    const char* end =
        nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

}  // namespace delve
