// Byte-exact checks of the legacy save files against files built by the openssl command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/LegacyJson.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/Settings.hpp"
#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::PrintTo;

using testing::opensslDesBase64;
using testing::opensslMissingReason;
using testing::readBytes;
using testing::TempDir;

// Each call makes a new cipher and a new LegacySaveFiles over the folder, so a test can open one
// folder under two keys, as the settings test below does.
LegacySaveFiles filesIn(const TempDir& dir, std::string_view key = LegacyCipher::defaultKey) {
    SaveResult<LegacyCipher> cipher = LegacyCipher::create(key);
    EXPECT_TRUE(cipher.ok());
    return LegacySaveFiles(dir.path(), std::move(cipher).value());
}

// The file that old installations write for `json`: openssl's Base64 text behind its length
// in 7-bit groups, low group first.
std::string referenceFile(std::string_view json, std::string_view key = LegacyCipher::defaultKey) {
    // The expected bytes come from openssl and the loop below, not from LegacySaveFiles, so a
    // mistake in the writer cannot repeat itself in the expectation.
    std::optional<std::string> base64 = opensslDesBase64(json, key);
    EXPECT_TRUE(base64.has_value());
    std::string file;
    // The loop has no condition because a length of 0 must still write one byte. A set 0x80 bit
    // says that another group follows: 172 gives 0x2C with the bit set, so 0xAC, then 172 >> 7 = 1
    // gives 0x01 and ends the loop.
    for (std::size_t n = base64.value_or("").size();; n >>= 7) {
        file += static_cast<char>((n & 0x7F) | (n > 0x7F ? 0x80 : 0));
        if (n <= 0x7F) break;
    }
    return file + base64.value_or("");
}

struct ItemVector {
    const char* name;
    std::vector<itemSaveData> items;
    std::string json;
    // The cipher pads the JSON to the next multiple of 8, adding a whole block when it already
    // fits, and Base64 then turns each started group of 3 bytes into 4 characters. The length in
    // the file counts these characters, not the cipher bytes.
    std::size_t base64Length;
    // The length bytes are spelled out in the table, so they also check the framing loop of
    // referenceFile.
    std::string prefix;
};

class LegacyItemVectors : public ::testing::TestWithParam<ItemVector> {};

TEST_P(LegacyItemVectors, FileMatchesReferenceAndReadsBack) {
    // A machine without a usable openssl skips the case instead of failing it, since there is
    // nothing to compare with.
    if (std::string why = opensslMissingReason(); !why.empty()) GTEST_SKIP() << why;
    const ItemVector& v = GetParam();
    TempDir dir;
    LegacySaveFiles files = filesIn(dir);

    ASSERT_TRUE(files.saveItemData(v.items).ok());

    const std::string file = readBytes(files.itemPath());
    EXPECT_EQ(file, referenceFile(v.json));
    EXPECT_EQ(file.substr(0, v.prefix.size()), v.prefix);
    EXPECT_EQ(file.size(), v.prefix.size() + v.base64Length);
    // Reading back is a separate check: equal bytes prove the writer, and only this proves the
    // reader.
    SaveResult<std::vector<itemSaveData>> loaded = files.loadItemData();
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(loaded.value(), v.items);
}

// The two middle cases sit on either side of the one-byte limit of 127. With itemSc 5 the JSON has
// 87 bytes, pads to 88 and gives 120 characters; with itemSc 10 it has 88 bytes, pads to 96 and
// gives 128, which needs the bytes 0x80 0x01.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyItemVectors,
    ::testing::Values(
        // Two plain bytes, one padded block, twelve Base64 characters: 13 bytes, first is 12.
        ItemVector{"empty", {}, "[]", 12, "\x0C"},
        ItemVector{"longest_one_byte_length",
                   {{1000000000, 1000000000, 1000000000, 1, 5}},
                   R"([{"itemId":1000000000,"itemNum":1000000000,"itemLv":1000000000,)"
                   R"("itemEqp":1,"itemSc":5}])",
                   120,
                   "\x78"},
        ItemVector{"shortest_two_byte_length",
                   {{1000000000, 1000000000, 1000000000, 1, 10}},
                   R"([{"itemId":1000000000,"itemNum":1000000000,"itemLv":1000000000,)"
                   R"("itemEqp":1,"itemSc":10}])",
                   128,
                   std::string("\x80\x01", 2)},
        ItemVector{"several_entries_in_order",
                   {{7, 3, 0, 0, 2}, {-1, 999, 5, 3, 0}},
                   R"([{"itemId":7,"itemNum":3,"itemLv":0,"itemEqp":0,"itemSc":2},)"
                   R"({"itemId":-1,"itemNum":999,"itemLv":5,"itemEqp":3,"itemSc":0}])",
                   172,
                   std::string("\xAC\x01", 2)}),
    testing::CaseName());

TEST(LegacyOtherFile, EscapesEverythingOutsidePrintableAsciiAndReadsItBack) {
    if (std::string why = opensslMissingReason(); !why.empty()) GTEST_SKIP() << why;
    TempDir dir;
    LegacySaveFiles files = filesIn(dir);
    // The values are given by position, so they depend on the declared order of the fields. The
    // numbers all differ, so two swapped fields would show in the JSON.
    const otherSaveData record{57,
                               321,
                               999999999,
                               -5,
                               100,
                               24,
                               999,
                               1001,
                               0,
                               true,
                               "Dragon \"Fafnir\" \\ \xC3\xA9\t\xE2\x98\xA0\x01\x7F"
                               "\xF0\x9F\x98\x80/\b\n\f\r~",
                               false,
                               true};

    ASSERT_TRUE(files.saveOtherData(record).ok());

    const std::string json =
        R"({"heroLv":57,"heroHp":321,"heroCoin":999999999,"heroExp":-5,"heroStomach":100,)"
        R"("heroStone":24,"currentFloor":999,"bestFloor":1001,"restartFloor":0,"reviewFlg":true,)"
        R"("causeOfDeath":"Dragon \"Fafnir\" \\ \u00E9\t\u2620\u0001\u007F\uD83D\uDE00/\b\n\f\r~",)"
        R"("bgmFlg":false,"soundFlg":true})";
    const std::string file = readBytes(files.otherPath());
    EXPECT_EQ(file, referenceFile(json));
    EXPECT_EQ(static_cast<unsigned char>(file[0]) & 0x80, 0x80) << "two-byte length expected";

    SaveResult<otherSaveData> loaded = files.loadOtherData();
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(loaded.value(), record);
}

// Replacement goes byte by byte, not once for a broken sequence: E2 98 before an x gives two marks
// and the x survives. The last three cases are well-formed by bit pattern but still refused: an
// overlong slash, the surrogate U+D800 and U+110000, just past the last code point.
TEST(LegacyJsonString, TextThatIsNotUtf8BecomesReplacementCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", R"("\uFFFD")"},
        {"a\xC3", R"("a\uFFFD")"},
        {"\xE2\x98x", R"("\uFFFD\uFFFDx")"},
        {"\xC0\xAF", R"("\uFFFD\uFFFD")"},
        {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},
        {"\xF4\x90\x80\x80", R"("\uFFFD\uFFFD\uFFFD\uFFFD")"},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(legacyJsonString(text), json) << json;
}

TEST(LegacyFiles, ReadByKeyNameWithAbsentKeysAtTheirDefaults) {
    if (std::string why = opensslMissingReason(); !why.empty()) GTEST_SKIP() << why;
    TempDir dir;
    LegacySaveFiles files = filesIn(dir);
    // The keys stand out of their usual order, one is unknown and holds a list, and a null text
    // must load like an absent one.
    const std::string other =
        R"({"soundFlg":true,"heroHp":42,"someLaterField":[1,2],"causeOfDeath":null})";
    const std::string items = R"([{"itemSc":3,"itemId":12},{}])";
    testing::writeBytes(files.otherPath(), referenceFile(other));
    testing::writeBytes(files.itemPath(), referenceFile(items));

    otherSaveData expected;
    expected.heroHp = 42;
    expected.soundFlg = true;
    SaveResult<otherSaveData> loadedOther = files.loadOtherData();
    ASSERT_TRUE(loadedOther.ok()) << loadedOther.error().message;
    EXPECT_EQ(loadedOther.value(), expected);
    SaveResult<std::vector<itemSaveData>> loadedItems = files.loadItemData();
    ASSERT_TRUE(loadedItems.ok()) << loadedItems.error().message;
    // The empty object still counts as an entry, so the list keeps its length and the second item
    // has its defaults.
    EXPECT_EQ(loadedItems.value(), (std::vector<itemSaveData>{{12, 0, 0, 0, 3}, {}}));
}

TEST(LegacyFiles, KeyFromSettingsEnciphersAndAnotherKeyCannotRead) {
    if (std::string why = opensslMissingReason(); !why.empty()) GTEST_SKIP() << why;
    TempDir dir;
    testing::writeBytes(dir.path() / "settings.json", R"({"legacyCipherKey":"Zx9!Zx9!"})");
    testing::RecordingLog log;
    const Settings settings = loadSettings(dir.path(), log);
    // A refused key would be a problem with the settings, not with the files, so the log is
    // checked before the key is used.
    EXPECT_TRUE(log.errors.empty());
    LegacySaveFiles files = filesIn(dir, settings.legacyCipherKey);

    ASSERT_TRUE(files.saveItemData({}).ok());

    EXPECT_EQ(readBytes(files.itemPath()), referenceFile("[]", "Zx9!Zx9!"));
    EXPECT_TRUE(files.loadItemData().ok());
    SaveResult<std::vector<itemSaveData>> withDefaultKey = filesIn(dir).loadItemData();
    ASSERT_FALSE(withDefaultKey.ok());
    // Which check stumbles over text deciphered with the wrong key depends on the bytes that come
    // out, so the test only demands that the file was found and refused.
    EXPECT_NE(withDefaultKey.error().kind, SaveErrorKind::missingFile);
    // Only the item file was written, so the other record is reported as missing, whatever the
    // key.
    EXPECT_EQ(filesIn(dir).loadOtherData().error().kind, SaveErrorKind::missingFile);
}

}  // namespace
}  // namespace delve
