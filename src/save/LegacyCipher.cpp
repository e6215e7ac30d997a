/*
 * Turns text into DES cipher text carried as Base64, and back. encrypt pads, enciphers and
 * encodes; decrypt undoes those steps in reverse order and checks each, so damage comes back as a
 * SaveError of the matching kind. create tests the key before the private constructor stores it,
 * and both directions rebuild the key schedule from the stored bytes on each call.
 */
#include "save/LegacyCipher.hpp"

#include <nettle/base64.h>
#include <nettle/des.h>

#include <algorithm>
#include <vector>

namespace delve {
namespace {

constexpr std::size_t blockSize = DES_BLOCK_SIZE;

bool inBase64Alphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// The decoder of the library skips white space and accepts some unpadded endings; a save
// file never holds those, so anything but the exact form is damage.
std::string base64Problem(std::string_view text) {
    if (text.empty()) return "the Base64 text is empty";
    if (text.size() % 4 != 0) return "the Base64 text is not a multiple of four characters";
    std::size_t padding = 0;
    // The two checks above leave at least four characters, so looking back past the end stays in
    // range. Two '=' at most count as padding: "A===" is reported as a stray character at position
    // 1.
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!inBase64Alphabet(text[i]))
            return "the Base64 text has a stray character at position " + std::to_string(i);
    return {};
}

std::string base64Encode(const std::vector<std::uint8_t>& bytes) {
    // Four characters for every three bytes begun, so one 8-byte block gives 12. The raw encoder
    // writes no terminating zero.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

SaveResult<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
    if (std::string problem = base64Problem(text); !problem.empty())
        return SaveError{SaveErrorKind::badBase64, problem};
    // This size is an upper bound: 12 characters reserve 9 bytes, though a padded 8-byte block
    // fills only 8. The decoder sets length to the bytes written, and the resize below drops the
    // rest.
    std::vector<std::uint8_t> out(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) ||
        !base64_decode_final(&ctx))
        return SaveError{SaveErrorKind::badBase64, "the Base64 text does not decode"};
    out.resize(length);
    return out;
}

}  // namespace

SaveResult<LegacyCipher> LegacyCipher::create(std::string_view key) {
    if (key.size() != DES_KEY_SIZE)
        return SaveError{SaveErrorKind::badKey,
                         "the cipher key must be 8 characters, not " + std::to_string(key.size())};
    std::array<std::uint8_t, DES_KEY_SIZE> bytes{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        auto c = static_cast<unsigned char>(key[i]);
        if (c > 127) return SaveError{SaveErrorKind::badKey, "the cipher key must be ASCII"};
        bytes[i] = c;
    }
    des_ctx ctx;
    // des_set_key returns 0 for a weak key. Since such a key is refused here, encrypt and decrypt
    // need not look at that result.
    if (!des_set_key(&ctx, bytes.data()))
        return SaveError{SaveErrorKind::badKey, "the cipher key is a weak DES key"};
    return LegacyCipher(bytes);
}

std::string LegacyCipher::encrypt(std::string_view text) const {
    // PKCS #7 always pads, a whole block of 8s when the text fills its last block.
    const std::size_t pad = blockSize - text.size() % blockSize;
    std::vector<std::uint8_t> plain(text.begin(), text.end());
    // Each added byte holds the number of bytes added: a 5-byte text gets three bytes of value 3.
    // decrypt relies on this to find where the text ends.
    plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));
    des_ctx ctx;
    des_set_key(&ctx, key_.data());
    std::vector<std::uint8_t> cipher(plain.size());
    des_encrypt(&ctx, plain.size(), cipher.data(), plain.data());
    return base64Encode(cipher);
}

SaveResult<std::string> LegacyCipher::decrypt(std::string_view base64) const {
    SaveResult<std::vector<std::uint8_t>> decoded = base64Decode(base64);
    if (!decoded.ok()) return decoded.error();
    const std::vector<std::uint8_t>& cipher = decoded.value();
    // DES works on whole blocks, and plain.back() below needs at least one byte.
    if (cipher.empty() || cipher.size() % blockSize != 0)
        return SaveError{SaveErrorKind::badCipherText,
                         "the cipher text is " + std::to_string(cipher.size()) +
                             " bytes, not a whole number of 8-byte blocks"};
    des_ctx ctx;
    des_set_key(&ctx, key_.data());
    std::vector<std::uint8_t> plain(cipher.size());
    des_decrypt(&ctx, cipher.size(), plain.data(), cipher.data());

    const std::uint8_t pad = plain.back();
    // The range is tested before all_of runs, because a damaged last byte such as 200 would put
    // plain.end() - pad before the start of a short text.
    const bool padOk =
        pad >= 1 && pad <= blockSize &&
        std::all_of(plain.end() - pad, plain.end(), [pad](std::uint8_t b) { return b == pad; });
    if (!padOk)
        return SaveError{SaveErrorKind::wrongKeyOrPadding,
                         "the padding is wrong after deciphering (another key or damage)"};
    plain.resize(plain.size() - pad);
    // Another key can still yield valid padding by chance, as a single last byte of 1 is enough; a
    // byte above 127 exposes many of those cases. It also means that only ASCII text given to
    // encrypt can be read back.
    auto nonAscii =
        std::find_if(plain.begin(), plain.end(), [](std::uint8_t b) { return b > 127; });
    if (nonAscii != plain.end())
        return SaveError{SaveErrorKind::notAscii,
                         "the deciphered text has a non-ASCII byte at position " +
                             std::to_string(nonAscii - plain.begin())};
    return std::string(plain.begin(), plain.end());
}

}  // namespace delve
