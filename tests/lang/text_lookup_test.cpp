/*
 * Starts the main scene and checks what getLang returns, both under a forced language and for a
 * key that has no text.
 */
#include <gtest/gtest.h>

#include "lang/UtilityMgr.hpp"
#include "save/SaveMgr.hpp"
#include "support/MainSceneFixture.hpp"

namespace {

class TextLookupTest : public delve::testing::MainSceneFixture {};

TEST_F(TextLookupTest, ForcedLanguageWinsOverTheDeviceAndIsLoggedOnce) {
    // The setting has to be in place before StartMain, which starts the game with it.
    config.forcedLang = "zhtw";
    StartMain();
    EXPECT_EQ(delve::SaveMgr::Inst()->crntLang, delve::LangType::zhtw);
    int lines = 0;
    for (const auto& l : engine().log().lines()) {
        // The comparison adds 1 for each matching error line, so a message logged twice would give
        // 2.
        lines += l.level == engine::Log::Level::error &&
                 l.text == "[テスト] 言語設定を上書きしました : zhtw";
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(delve::getLang("UI_LvUp"), "升級了！現在是{0}級");
}

TEST_F(TextLookupTest, MissingKeysShowThemselves) {
    StartMain();
    EXPECT_EQ(delve::getLang("UI_NoSuchText"), "UI_NoSuchText");
    EXPECT_EQ(delve::getLang("UI_LvUp"), "Level up! Now Lv {0}");
}

}  // namespace
