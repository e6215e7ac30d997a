/*
 * Covers the tutorial panel from its text to its scrolling. The first tests call the static
 * functions that build the marked-up text and map a device locale to a language. The others open
 * the "howto" scene with a given device language, forced language or altered data set, and read
 * the labels back. The fixture's config has to be changed before Open, since the panel takes its
 * language and texts from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.hpp"
#include "app/title/TutorialPnl.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "lang/UtilityMgr.hpp"

namespace {

using delve::LangType;
using delve::TutorialPnl;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "aa" is in
    // "aaa" twice.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(TutorialText, HeadingThenTenOrangeTitlesEachWithItsIndentedParagraph) {
    // A lookup that knows every key, as a data set holding Tuto_Label10 and beyond would.
    const std::string text = TutorialPnl::BuildTutorialText(
        [](std::string_view id) { return "[" + std::string(id) + "]"; });
    // The 120 characters take in the heading (14), the first title line (49), the first paragraph
    // (32) and 25 of the second title line, which ends at "[Tuto".
    EXPECT_EQ(text.substr(0, 120), std::string("[Tuto_HowTo]\n\n"
                                               "<size=120%><#F47E22>[Tuto_Label0]</size></color>\n"
                                               "<indent=8>[Tuto_Des0]</indent>\n\n"
                                               "<size=120%><#F47E22>[Tuto_Label1]</size></color>\n")
                                       .substr(0, 120));
    EXPECT_EQ(Count(text, "<size=120%><#F47E22>"), 10);
    EXPECT_EQ(Count(text, "<indent=8>"), 10);
    // The last paragraph, number 9, is closed by a blank line like the first.
    EXPECT_NE(text.find("[Tuto_Des9]</indent>\n\n"), std::string::npos);
    EXPECT_EQ(text.find("Tuto_Label10"), std::string::npos);
    EXPECT_EQ(text.find("Tuto_Des20"), std::string::npos);
}

TEST(TutorialText, LanguageComesFromTheDeviceAndPlainChineseReadsEnglish) {
    // The script or region decides for Chinese: Hans, CN and SG give simplified, Hant, TW and HK
    // traditional. With neither, or with an unlisted or empty locale, the result is English. An
    // underscore separates as a hyphen does.
    const std::vector<std::pair<std::string, LangType>> cases = {
        {"ja-JP", LangType::ja},        {"ko", LangType::ko},      {"ko-KR", LangType::ko},
        {"zh-Hans-CN", LangType::zhcn}, {"zh-CN", LangType::zhcn}, {"zh-SG", LangType::zhcn},
        {"zh-Hant-TW", LangType::zhtw}, {"zh_TW", LangType::zhtw}, {"zh-HK", LangType::zhtw},
        {"zh-Hant", LangType::zhtw},    {"zh", LangType::en},      {"ZH", LangType::en},
        {"en-GB", LangType::en},        {"fr-FR", LangType::en},   {"", LangType::en},
    };
    for (const auto& [locale, lang] : cases)
        EXPECT_EQ(TutorialPnl::TutorialLangFor(locale), lang) << locale;
}

class PlainChineseDevice : public delve::testing::ShellFixture {
  protected:
    PlainChineseDevice() : ShellFixture({"zh"}) {}
};

TEST_F(PlainChineseDevice, TutorialIsEnglishWhileTheGameSpeaksSimplifiedChinese) {
    Open("howto");
    const auto* panel = scene().FindObjectOfType<TutorialPnl>();
    EXPECT_EQ(panel->crntLang, LangType::en);
    const auto& data = config.content->dataSet;
    // The number given to Text is the place in the language list: 0 ja, 1 en, 2 zhcn, 3 zhtw, 4
    // ko.
    EXPECT_EQ(textOf("tutoText").rfind(data.Text("Tuto_HowTo", 1) + "\n\n", 0), 0u);
    EXPECT_NE(textOf("tutoText").find(data.Text("Tuto_Des9", 1)), std::string::npos);
    EXPECT_EQ(textOf("titleBtn"), data.Text("UI_BackToTitle", 1));
    // For the same "zh" device getLang reads entry 2, so the panel and the rest of the game follow
    // different rules and must not be merged into one.
    EXPECT_EQ(delve::getLang("UI_Start"), data.Text("UI_Start", 2)) << "the game's own rule";
}

class TutorialScene : public delve::testing::ShellFixture {};

TEST_F(TutorialScene, ForcedLanguageWinsAndIsLogged) {
    config.forcedLang = "ko";
    Open("howto");
    EXPECT_EQ(scene().FindObjectOfType<TutorialPnl>()->crntLang, LangType::ko);
    EXPECT_TRUE(engine().log().contains("[テスト] 言語設定を上書きしました : ko"));
    const auto& data = config.content->dataSet;
    EXPECT_NE(textOf("tutoText").find(data.Text("Tuto_Label4", 4)), std::string::npos);
}

TEST_F(TutorialScene, AMissingTextShowsItsKeyAndTheDataSetBeyondTenIsIgnored) {
    // The edits go into a copy, so the content that config held until now keeps its texts.
    auto content = std::make_shared<delve::Content>(*config.content);
    std::vector<delve::LangDBData> texts;
    for (const auto& t : content->dataSet.texts()) {
        if (t.key != "Tuto_Des3") texts.push_back(t);
    }
    // Entry 1 is the English one, the text that would show up in the panel if labels past 9 were
    // read.
    texts.push_back({"Tuto_Label10", {"x", "Extra title", "x", "x", "x"}});
    texts.push_back({"Tuto_Label20", {"x", "Old title", "x", "x", "x"}});
    // The lookup table is built anew from the changed texts, while items and enemies are carried
    // over.
    content->dataSet = delve::DataSet(content->dataSet.items(), content->dataSet.enemies(), texts);
    config.content = content;
    Open("howto");
    const std::string text = textOf("tutoText");
    // A lookup that fails gives back the key, and the key still gets its paragraph markup.
    EXPECT_NE(text.find("<indent=8>Tuto_Des3</indent>"), std::string::npos);
    EXPECT_EQ(text.find("Extra title"), std::string::npos);
    EXPECT_EQ(text.find("Old title"), std::string::npos);
    EXPECT_EQ(Count(text, "<#F47E22>"), 10);
}

TEST_F(TutorialScene, ScrollsOnlyWhenTheTextIsTallerThanItsFrame) {
    Open("howto");
    auto& view = *object("scrollView").GetComponent<engine::ScrollRect>();
    auto& text = *object("tutoText").GetComponent<engine::Text>();
    step();
    EXPECT_FLOAT_EQ(view.scrollRange(), 0.0f) << "nothing laid out yet";

    // What a window's text layout reports for a long tutorial.
    text.laidOutHeight = 1500.0f;
    step();
    const float range = view.scrollRange();
    EXPECT_GT(range, 1000.0f);
    // 5000 is far more than the range, so the view must stop at its end, where the normalized
    // position is 0.
    view.ScrollBy(5000.0f);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.0f) << "the last line can be reached";

    // The view stands at the end of the long text now. Shrinking the text must also take the
    // offset back to 0, or the short text would stay scrolled out of its frame.
    text.laidOutHeight = 50.0f;
    step();
    EXPECT_FLOAT_EQ(view.scrollRange(), 0.0f);
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 0.0f) << "back at the top";
}

}  // namespace
