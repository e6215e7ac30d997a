/*
 * Puts a byte count in front of a text and takes it off again. Reading gathers the count group by
 * group, then compares it with the bytes that are left; every rejection goes through badLength, so
 * callers see one error kind and the message gives the reason.
 */
#include "save/LengthPrefix.hpp"

#include <cstdint>

namespace delve {
namespace {

// A length is a signed 32-bit count, so at most five 7-bit groups.
constexpr int maxPrefixBytes = 5;
constexpr std::uint64_t maxLength = 0x7FFFFFFF;

SaveError badLength(const std::string& why) {
    return {SaveErrorKind::badLength, "the length prefix " + why};
}

}  // namespace

std::string withLengthPrefix(std::string_view text) {
    std::string out;
    std::uint64_t n = text.size();
    // Tests at the end so that an empty text still gets its one prefix byte, 0x00. A length of 300
    // becomes 0xAC 0x02.
    do {
        auto group = static_cast<unsigned char>(n & 0x7F);
        n >>= 7;
        if (n != 0) group |= 0x80;
        out.push_back(static_cast<char>(group));
    } while (n != 0);
    out.append(text);
    return out;
}

SaveResult<std::string_view> withoutLengthPrefix(std::string_view file) {
    std::uint64_t length = 0;
    std::size_t used = 0;
    for (;;) {
        if (used == file.size())
            return badLength(used == 0 ? "is missing: the file is empty" : "is cut off");
        if (used == maxPrefixBytes) return badLength("is longer than five bytes");
        auto byte = static_cast<unsigned char>(file[used]);
        // Five groups can carry 35 bits, so the sum needs 64 bits and is checked against maxLength
        // after the loop.
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * used);
        ++used;
        if ((byte & 0x80) == 0) break;
    }
    if (length > maxLength) return badLength("is out of range");
    const std::size_t rest = file.size() - used;
    if (length > rest)
        return badLength("says " + std::to_string(length) + " bytes but only " +
                         std::to_string(rest) + " follow");
    if (length < rest)
        return badLength("says " + std::to_string(length) + " bytes but " + std::to_string(rest) +
                         " follow");
    // A view into the caller's bytes, which must outlive it.
    return file.substr(used);
}

}  // namespace delve
