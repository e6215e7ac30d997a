/*
 * Measures and cuts UTF-8 text with rich-text tags by what the reader sees, and uses that to type
 * a line out. Both text functions walk the bytes the same way, stepping over a whole tag or a
 * whole code point, so their counts agree. TypingLine turns elapsed time into such a count on each
 * Advance.
 */
#include "ui/RichTyping.hpp"

#include <algorithm>
#include <cmath>

namespace delve {

namespace {

// Length in bytes of the tag starting at `pos`, or 0 when '<' there does not open one.
std::size_t TagLength(std::string_view text, std::size_t pos) {
    if (text[pos] != '<') return 0;
    const std::size_t close = text.find('>', pos + 1);
    // An unclosed '<' and an empty "<>" count as ordinary text. Anything else between the brackets
    // makes a tag, so "< b >" is one of 5 bytes.
    if (close == std::string_view::npos || close == pos + 1) return 0;
    return close - pos + 1;
}

// Reads the length from the high bits of the first byte: 0xE2 gives 3. A stray or invalid byte
// counts as 1, so the loops always move on.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::size_t VisibleLength(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t tag = TagLength(text, pos)) {
            pos += tag;
            continue;
        }
        pos += CodePointLength(static_cast<unsigned char>(text[pos]));
        ++count;
    }
    return count;
}

std::string RichPrefix(std::string_view text, std::size_t visible) {
    std::size_t shown = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Tags are skipped before the count is checked, so those right after the last shown
        // character are included: "<b>Hi</b>" gives "<b>H" for 1 and the whole text for 2.
        if (const std::size_t tag = TagLength(text, pos)) {
            pos += tag;
            continue;
        }
        if (shown == visible) break;
        pos += CodePointLength(static_cast<unsigned char>(text[pos]));
        ++shown;
    }
    // A code point cut off at the end of the text can carry the position past it.
    return std::string(text.substr(0, std::min(pos, text.size())));
}

void TypingLine::Start(std::string target, float seconds) {
    target_ = std::move(target);
    duration_ = seconds;
    elapsed_ = 0.0f;
    running_ = true;
    shown_.clear();
}

const std::string& TypingLine::Advance(float step) {
    if (!running_) return shown_;
    elapsed_ += step;
    // A duration of zero or less shows the whole line on the first Advance and avoids the
    // division.
    const float progress = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    const std::size_t total = VisibleLength(target_);
    // Rounded down: 10 characters over 2 s show 2 after 0.5 s (0.25 * 10 = 2.5).
    const auto visible = static_cast<std::size_t>(std::floor(progress * static_cast<float>(total)));
    shown_ = progress >= 1.0f ? target_ : RichPrefix(target_, visible);
    if (progress >= 1.0f) running_ = false;
    return shown_;
}

}  // namespace delve
