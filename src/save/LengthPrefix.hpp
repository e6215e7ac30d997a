#pragma once

#include <string>
#include <string_view>

#include "save/SaveResult.hpp"

namespace delve {

// `text` preceded by its byte count as unsigned LEB128 (7 bits a byte, low group first, high
// bit on every byte but the last): the framing of a legacy save file.
std::string withLengthPrefix(std::string_view text);

// The text framed by withLengthPrefix, which must fill `file` exactly. A truncated or
// over-long prefix, a length past the end of the file or bytes after the text are badLength.
SaveResult<std::string_view> withoutLengthPrefix(std::string_view file);

}  // namespace delve
