#include "engine/tween/RichTextReveal.hpp"

#include <cctype>

namespace engine::tween {

namespace {

// Bytes of the UTF-8 code point whose lead byte is `lead`; stray bytes count alone.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 1;
}

// An inline sprite draws a picture, so it counts as one visible unit.
bool IsSpriteTag(std::string_view tag) {
    constexpr std::string_view kName = "sprite";
    if (tag.size() < kName.size() + 2) return false;
    for (std::size_t i = 0; i < kName.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tag[i + 1])) != kName[i]) return false;
    }
    const char after = tag[kName.size() + 1];
    return after == '=' || after == ' ' || after == '>';
}

// Walks `text` unit by unit, calling `visit(bytes, isVisible)` for each tag or unit
// until it returns false.
template <class Visit>
void Walk(std::string_view text, Visit&& visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = TagLengthAt(text, i);
        bool visible = false;
        if (length > 0) {
            visible = IsSpriteTag(text.substr(i, length));
        } else {
            length = CodePointLength(static_cast<unsigned char>(text[i]));
            if (length > text.size() - i) length = text.size() - i;
            visible = true;
        }
        if (!visit(text.substr(i, length), visible)) return;
        i += length;
    }
}

}  // namespace

std::size_t TagLengthAt(std::string_view text, std::size_t at) {
    if (at + 2 >= text.size() || text[at] != '<') return 0;
    const auto first = static_cast<unsigned char>(text[at + 1]);
    if (!std::isalpha(first) && first != '#' && first != '/') return 0;
    for (std::size_t i = at + 2; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>') return i - at + 1;
        if (c == '<' || c == '\n') return 0;
    }
    return 0;
}

int CountVisible(std::string_view text) {
    int count = 0;
    Walk(text, [&](std::string_view, bool visible) {
        if (visible) ++count;
        return true;
    });
    return count;
}

std::string RevealRichText(std::string_view text, int visible) {
    std::string shown;
    int count = 0;
    Walk(text, [&](std::string_view piece, bool isVisible) {
        if (isVisible) {
            if (count >= visible) return false;
            ++count;
        }
        shown.append(piece);
        return true;
    });
    return shown;
}

}  // namespace engine::tween
