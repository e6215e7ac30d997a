/*
 * Checks the cipher key and page addresses that loadSettings returns for a missing, a complete and
 * a faulty settings.json. A missing file gives defaults and logs nothing, while a faulty one gives
 * defaults for what it spoils and logs exactly one error. The faulty files are rows of a parameter
 * table, so a new case needs only another BadSettings entry.
 */
#include "save/Settings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::PrintTo;

using testing::RecordingLog;
using testing::TempDir;

TEST(Settings, MissingFileGivesTheBuiltInValuesQuietly) {
    TempDir dir;
    RecordingLog log;
    const Settings settings = loadSettings(dir.path(), log);
    EXPECT_EQ(settings.legacyCipherKey, "qoR7weTu");
    EXPECT_TRUE(settings.storePageUrl.starts_with("https://"));
    EXPECT_TRUE(settings.sharePageUrl.starts_with("https://"));
    EXPECT_TRUE(settings.privacyPolicyUrl.starts_with("https://"));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.infos.empty());
}

TEST(Settings, EveryFieldCanBeConfigured) {
    TempDir dir;
    RecordingLog log;
    // One address uses plain http and the others https, so both schemes must load.
    testing::writeBytes(
        dir.path() / "settings.json",
        R"({"legacyCipherKey":"abcd1234","storePageUrl":"https://s.test/a",)"
        R"("sharePageUrl":"https://s.test/b","privacyPolicyUrl":"http://s.test/c"})");
    const Settings settings = loadSettings(dir.path(), log);
    EXPECT_EQ(settings.legacyCipherKey, "abcd1234");
    EXPECT_EQ(settings.storePageUrl, "https://s.test/a");
    EXPECT_EQ(settings.sharePageUrl, "https://s.test/b");
    EXPECT_EQ(settings.privacyPolicyUrl, "http://s.test/c");
    EXPECT_TRUE(log.errors.empty());
}

struct BadSettings {
    const char* name;
    std::string contents;
    // Text that the one logged error must contain, which shows that the intended check rejected
    // the file.
    const char* logPart;
    bool keepsStoreUrl;  // the file also sets storePageUrl well; true when that survives
};

class SettingsMalformed : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SettingsMalformed, LogsAndFallsBackToTheDefaults) {
    const BadSettings& c = GetParam();
    TempDir dir;
    RecordingLog log;
    testing::writeBytes(dir.path() / "settings.json", c.contents);

    const Settings settings = loadSettings(dir.path(), log);

    // None of the cases supplies a usable key, so the default is expected throughout.
    EXPECT_EQ(settings.legacyCipherKey, Settings{}.legacyCipherKey);
    // One bad entry must not discard its good neighbours. The flag is false where the file does
    // not parse to an object, and where the address itself is the bad entry.
    EXPECT_EQ(settings.storePageUrl,
              c.keepsStoreUrl ? "https://s.test/a" : Settings{}.storePageUrl);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.errors[0].starts_with("[Settings] ")) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c.logPart), std::string::npos) << log.errors[0];
}

// Each bad key is built to reach one particular check. "caf\xC3\xA9" plus "123" is 3 + 2 + 3 = 8
// bytes, so it fails for being non-ASCII and not for its length; the literal is split there
// because the digits would otherwise join the hex escape. The weak key is eight ASCII characters,
// so it passes both of those checks. In the last case storePageURL differs from the real name only
// in capitals: it is reported, and the correct spelling still takes effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsMalformed,
    ::testing::Values(
        BadSettings{"not_json", R"({"storePageUrl":"https://s.test/a",)", "not a JSON object",
                    false},
        BadSettings{"not_an_object", R"(["https://s.test/a"])", "not a JSON object", false},
        BadSettings{"key_not_a_string",
                    R"({"legacyCipherKey":12345678,"storePageUrl":"https://s.test/a"})",
                    "not a string", true},
        BadSettings{"key_too_short",
                    R"({"legacyCipherKey":"short","storePageUrl":"https://s.test/a"})",
                    "8 characters", true},
        BadSettings{"key_not_ascii",
                    "{\"legacyCipherKey\":\"caf\xC3\xA9"
                    "123\",\"storePageUrl\":\"https://s.test/a\"}",
                    "ASCII", true},
        BadSettings{"weak_key",
                    R"({"legacyCipherKey":"\u0001\u0001\u0001\u0001\u0001\u0001\u0001\u0001",)"
                    R"("storePageUrl":"https://s.test/a"})",
                    "weak", true},
        BadSettings{"url_not_http", R"({"storePageUrl":"ftp://s.test/a"})", "http(s)", false},
        BadSettings{"unknown_key",
                    R"({"storePageURL":"https://s.test/x","storePageUrl":"https://s.test/a"})",
                    "settings.json is not a known setting", true}),
    testing::CaseName());

}  // namespace
}  // namespace delve
