// Damaged and foreign legacy files: every one must come back as a clean error.
#include <gtest/gtest.h>

#include <string>

#include "save/LegacySaveFiles.hpp"
#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::PrintTo;

using testing::opensslDesBase64;
using testing::opensslMissingReason;
using testing::TempDir;

// The kind of body decides how far into the reader a case gets: raw cases test the length, the
// Base64 and the block size, while the other two arrive as correctly framed cipher text and fail
// later.
enum class Body {
    raw,         // the bytes are the whole file
    enciphered,  // the bytes are plain text, enciphered by openssl and framed
    unpadded,    // the same without padding (the text fills whole blocks)
};

struct Malformed {
    const char* name;
    // Chooses both the file that is written and the loader that has to refuse it.
    bool itemFile;
    Body body;
    std::string bytes;
    SaveErrorKind expected;
};

class LegacyMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(LegacyMalformed, FailsWithItsKind) {
    const Malformed& c = GetParam();
    std::string file = c.bytes;
    // Raw cases need no openssl, so they run even where the enciphered ones are skipped.
    if (c.body != Body::raw) {
        if (std::string why = opensslMissingReason(); !why.empty()) GTEST_SKIP() << why;
        std::optional<std::string> base64 =
            opensslDesBase64(c.bytes, LegacyCipher::defaultKey, c.body == Body::enciphered);
        ASSERT_TRUE(base64.has_value());
        // The frame below has a single length byte, which holds at most 127 without the
        // continuation bit. A longer case would need the 7-bit groups, so it stops here instead of
        // testing the wrong thing.
        ASSERT_LT(base64->size(), 128u);
        file = std::string(1, static_cast<char>(base64->size())) + *base64;
    }
    TempDir dir;
    LegacySaveFiles files(dir.path(), LegacyCipher::create(LegacyCipher::defaultKey).value());
    testing::writeBytes(c.itemFile ? files.itemPath() : files.otherPath(), file);

    const SaveError error =
        c.itemFile ? files.loadItemData().error() : files.loadOtherData().error();

    EXPECT_EQ(error.kind, c.expected) << error.message;
    // The message has to start with the name of the record, so that a log line tells which of the
    // two files is damaged.
    EXPECT_TRUE(error.message.starts_with(c.itemFile ? "itemSaveData: " : "otherSaveData: "))
        << error.message;
}

using K = SaveErrorKind;
constexpr bool kItemFile = true;
constexpr bool kOtherFile = false;

// A 32-bit length takes at most five groups. FF FF FF FF 07 is 2147483647 with three bytes behind
// it, and a last group of 7F sets bits beyond the 32nd. The length must match the rest of the file
// exactly, so both 7 characters after 0x0C and a newline after the 12th are refused. AAAAAAA= is
// good Base64 but decodes to 5 bytes, not a whole block of 8. Literals are split after the length
// where a following letter such as a would be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Framing, LegacyMalformed,
    ::testing::Values(Malformed{"empty_file", kItemFile, Body::raw, "", K::badLength},
                      Malformed{"length_cut_off", kOtherFile, Body::raw, "\x80", K::badLength},
                      Malformed{"length_of_six_bytes", kItemFile, Body::raw,
                                "\x80\x80\x80\x80\x80\x01", K::badLength},
                      Malformed{"huge_length", kOtherFile, Body::raw,
                                "\xFF\xFF\xFF\xFF\x07"
                                "abc",
                                K::badLength},
                      Malformed{"length_beyond_32_bits", kItemFile, Body::raw,
                                "\xFF\xFF\xFF\xFF\x7F"
                                "abc",
                                K::badLength},
                      Malformed{"short_text", kOtherFile, Body::raw,
                                "\x0C"
                                "vCKnx6E",
                                K::badLength},
                      Malformed{"bytes_after_the_text", kItemFile, Body::raw,
                                "\x0C"
                                "vCKnx6ESAY0=\n",
                                K::badLength},
                      Malformed{"stray_character", kItemFile, Body::raw,
                                "\x0C"
                                "vCKnx6ES!Y0=",
                                K::badBase64},
                      Malformed{"padding_inside", kOtherFile, Body::raw,
                                "\x0C"
                                "vC=nx6ESAY0=",
                                K::badBase64},
                      Malformed{"unpadded_base64", kItemFile, Body::raw,
                                "\x0B"
                                "vCKnx6ESAY0",
                                K::badBase64},
                      Malformed{"non_ascii_in_text", kOtherFile, Body::raw,
                                "\x0D"
                                "vCKnx6ES\xC3\xA9Y0=",
                                K::badBase64},
                      Malformed{"partial_block", kItemFile, Body::raw,
                                "\x08"
                                "AAAAAAA=",
                                K::badCipherText}),
    testing::CaseName());

// These cases pass the framing and fail in the order padding, ASCII, JSON, shape. The text
// []xxxxxx fills one block, and its last byte is x, 120, which cannot be a padding count in a
// block of 8. The number 2147483648 is one more than a 32-bit int holds. The shape cases are valid
// JSON: a value of another type is an error and is not converted, so "7" is no integer and 1 is no
// bool.
INSTANTIATE_TEST_SUITE_P(
    Contents, LegacyMalformed,
    ::testing::Values(
        Malformed{"bad_padding", kItemFile, Body::unpadded, "[]xxxxxx", K::wrongKeyOrPadding},
        Malformed{"non_ascii_json", kOtherFile, Body::enciphered, "{\"causeOfDeath\":\"\xC3\xA9\"}",
                  K::notAscii},
        Malformed{"not_json", kItemFile, Body::enciphered, R"([{"itemId":1)", K::badJson},
        Malformed{"lone_surrogate", kOtherFile, Body::enciphered, R"({"causeOfDeath":"\uD800"})",
                  K::badJson},
        Malformed{"object_for_list", kItemFile, Body::enciphered, R"({"itemId":1})", K::wrongShape},
        Malformed{"list_for_object", kOtherFile, Body::enciphered, "[]", K::wrongShape},
        Malformed{"string_for_int", kItemFile, Body::enciphered, R"([{"itemId":"7"}])",
                  K::wrongShape},
        Malformed{"fraction_for_int", kItemFile, Body::enciphered, R"([{"itemNum":1.5}])",
                  K::wrongShape},
        Malformed{"int_beyond_32_bits", kItemFile, Body::enciphered, R"([{"itemLv":2147483648}])",
                  K::wrongShape},
        Malformed{"number_for_bool", kOtherFile, Body::enciphered, R"({"reviewFlg":1})",
                  K::wrongShape},
        Malformed{"list_for_string", kOtherFile, Body::enciphered, R"({"causeOfDeath":["x"]})",
                  K::wrongShape}),
    testing::CaseName());

}  // namespace
}  // namespace delve
