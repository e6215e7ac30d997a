#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace delve {

// Characters of a value that a message shows before it is cut.
inline constexpr std::size_t kShownChars = 60;

// `text` made safe to print inside a message: control characters and bytes that are not
// UTF-8 written as \xNN, and anything past `maxChars` characters cut with "…" and the full
// size, so a damaged file cannot flood the console or write raw bytes to it.
std::string ShownText(std::string_view text, std::size_t maxChars = kShownChars);

// The same in double quotes, with quotes and backslashes inside escaped.
std::string Quoted(std::string_view text, std::size_t maxChars = kShownChars);

}  // namespace delve
