#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::tween {

// Typing out texts that carry rich-text tags ("<#f00>", "<size=120%>", "</color>",
// "<sprite=12>"). A visible unit is one character (a whole UTF-8 code point) or one
// inline sprite; every other tag shows nothing and is never cut.

// The length in bytes of the tag that starts at `at`, or 0 when no tag starts there.
// A tag is "<" then a letter, "#" or "/", up to the next ">" on the same line.
[[nodiscard]] std::size_t TagLengthAt(std::string_view text, std::size_t at);

// How many visible units `text` has.
[[nodiscard]] int CountVisible(std::string_view text);

// The start of `text` up to `visible` visible units, with every tag met on the way kept
// whole, including those that follow the last unit shown.
[[nodiscard]] std::string RevealRichText(std::string_view text, int visible);

}  // namespace engine::tween
