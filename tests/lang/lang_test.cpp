/*
 * Checks the small language helpers: choosing a language from the device locale, turning text and
 * numbers into enum members, drawing random members and filling placeholders. LangType serves as
 * the sample enum; its member zero is ja, which both conversions fall back to.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.hpp"
#include "engine/platform/Random.hpp"
#include "lang/EnumUtil.hpp"
#include "lang/Format.hpp"
#include "lang/LangType.hpp"
#include "save/SaveMgr.hpp"

namespace {

using delve::LangType;

TEST(LangTest, DeviceLocalesMapToTheFiveLanguages) {
    // Script or region marks traditional Chinese, after a dash or an underscore; a bare "zh"
    // counts as simplified, and a locale outside the five languages, such as "fr-FR", gets
    // English.
    const std::pair<const char*, LangType> cases[] = {
        {"ja-JP", LangType::ja},        {"ko", LangType::ko},        {"zh", LangType::zhcn},
        {"zh-Hans-CN", LangType::zhcn}, {"zh-Hant", LangType::zhtw}, {"zh_TW", LangType::zhtw},
        {"zh-HK", LangType::zhtw},      {"fr-FR", LangType::en},     {"en-US", LangType::en},
    };
    for (const auto& [locale, lang] : cases) {
        EXPECT_EQ(delve::SaveMgr::LangForLocale(locale), lang) << locale;
    }
}

TEST(LangTest, StrToEnumIsExactAndFallsBackToMemberZero) {
    EXPECT_EQ(delve::StrToEnum<LangType>("zhtw"), LangType::zhtw);
    EXPECT_EQ(delve::StrToEnum<LangType>("ZHTW"), LangType::ja);
    EXPECT_EQ(delve::StrToEnum<LangType>(""), LangType::ja);
}

TEST(LangTest, IntToEnumLogsNumbersWithoutAMember) {
    engine::Log log;
    EXPECT_EQ(delve::IntToEnum<LangType>(4, log), LangType::ko);
    EXPECT_EQ(delve::IntToEnum<LangType>(9, log), LangType::ja);
    EXPECT_TRUE(log.contains("9 cannot convert to LangType"));
}

TEST(LangTest, RandomEnumNeverDrawsBelowTheStart) {
    engine::Random random(9);
    bool sawFour = false;
    for (int i = 0; i < 500; ++i) {
        const auto v = delve::GetRandomEnum<LangType>(1, random);
        ASSERT_NE(v, LangType::ja);
        // Seeing ko, number 4, shows that the draw reaches the last member and does not stop one
        // short.
        sawFour = sawFour || v == LangType::ko;
    }
    EXPECT_TRUE(sawFour);
}

TEST(LangTest, FormatFillsNumberedPlaceholders) {
    EXPECT_EQ(delve::FormatText("Level {0}!", 6), "Level 6!");
    // A placeholder may be used twice, and an argument that no placeholder asks for is ignored.
    EXPECT_EQ(delve::FormatText("{0} and {1} and {0}", "a", 2), "a and 2 and a");
    EXPECT_EQ(delve::FormatText("no placeholder", 3), "no placeholder");
}

}  // namespace
