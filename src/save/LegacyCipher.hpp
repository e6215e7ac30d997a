#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "save/SaveResult.hpp"

namespace delve {

// The cipher of the legacy save files: DES in ECB mode with PKCS #7 padding under an
// 8-character key, the cipher text carried as padded standard Base64.
class LegacyCipher {
  public:
    // The key that old installations used; a setting may replace it.
    static constexpr std::string_view defaultKey = "qoR7weTu";

    // A cipher for `key`, which must be 8 ASCII characters and not a weak DES key (badKey).
    static SaveResult<LegacyCipher> create(std::string_view key);

    // The Base64 text of the enciphered bytes of `text`.
    std::string encrypt(std::string_view text) const;
    // The text behind `base64`: badBase64, badCipherText, wrongKeyOrPadding or notAscii when
    // it is not what encrypt makes under this key.
    SaveResult<std::string> decrypt(std::string_view base64) const;

  private:
    explicit LegacyCipher(const std::array<std::uint8_t, 8>& key) : key_(key) {}

    std::array<std::uint8_t, 8> key_;
};

}  // namespace delve
