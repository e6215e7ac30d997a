// The legacy save files: framing, Base64, the cipher and the records' JSON. The first byte
// picks what the rest is, so the JSON reader is reached without guessing a cipher text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "save/LegacyCipher.hpp"
#include "save/LegacyJson.hpp"
#include "save/LengthPrefix.hpp"

namespace {

const delve::LegacyCipher& Cipher() {
    static const delve::LegacyCipher cipher =
        delve::LegacyCipher::create(delve::LegacyCipher::defaultKey).value();
    return cipher;
}

// What the reader accepts, the writer writes back the same.
void RoundTripJson(std::string_view json) {
    if (auto items = delve::parseLegacyItems(json); items.ok()) {
        auto again = delve::parseLegacyItems(delve::legacyJson(items.value()));
        if (!again.ok() || !(again.value() == items.value())) __builtin_trap();
    }
    if (auto other = delve::parseLegacyOther(json); other.ok()) {
        auto again = delve::parseLegacyOther(delve::legacyJson(other.value()));
        if (!again.ok() || !(again.value() == other.value())) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {  // a whole file as it lies on disk
            auto text = delve::withoutLengthPrefix(rest);
            if (!text.ok()) return 0;
            auto plain = Cipher().decrypt(text.value());
            if (plain.ok()) RoundTripJson(plain.value());
            break;
        }
        case 1:  // the plain JSON of a record
            RoundTripJson(rest);
            break;
        default: {  // whatever is written reads back, byte for byte
            const std::string file = delve::withLengthPrefix(Cipher().encrypt(rest));
            auto text = delve::withoutLengthPrefix(file);
            if (!text.ok()) __builtin_trap();
            auto plain = Cipher().decrypt(text.value());
            const bool ascii = std::all_of(rest.begin(), rest.end(), [](char c) {
                return static_cast<unsigned char>(c) < 128;
            });
            if (ascii && (!plain.ok() || plain.value() != rest)) __builtin_trap();
            break;
        }
    }
    return 0;
}
