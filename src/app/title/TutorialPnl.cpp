/*
 * Chooses a language for the tutorial from the device's first preferred locale, or from the test
 * override, and writes the tutorial and the labels in it. Start settles the language before it
 * looks up any text, because getLang reads `crntLang`. The text builder and the locale mapping
 * take their input as arguments, so neither depends on a running scene. Both buttons leave through
 * leaveFor, which accepts one departure.
 */
#include "app/title/TutorialPnl.hpp"

#include <algorithm>
#include <cctype>

#include "core/data/DataSetMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"

namespace delve {
namespace {

// The subtags of a locale, lower case: "zh_Hant-TW" → {"zh", "hant", "tw"}.
std::vector<std::string> Subtags(std::string_view locale) {
    // Starting with one empty part means front() is valid even for an empty locale, which then
    // maps to English.
    std::vector<std::string> parts(1);
    for (const char c : locale) {
        if (c == '-' || c == '_') {
            parts.emplace_back();
        } else {
            // The cast matters: tolower is undefined for negative values, which a plain char can
            // hold for non-ASCII bytes.
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return parts;
}

}  // namespace

LangType TutorialPnl::TutorialLangFor(std::string_view locale) {
    const std::vector<std::string> tags = Subtags(locale);
    const std::string& language = tags.front();
    if (language == "ja") return LangType::ja;
    if (language == "ko") return LangType::ko;
    if (language != "zh") return LangType::en;
    const auto has = [&tags](std::initializer_list<std::string_view> any) {
        // Skips the first tag, the language itself, and looks for the script or region wherever it
        // stands.
        return std::ranges::any_of(tags.begin() + 1, tags.end(), [&any](const std::string& t) {
            return std::ranges::find(any, t) != any.end();
        });
    };
    // "zh-TW" gives zhtw and "zh_SG" gives zhcn, while a bare "zh" names neither script nor region
    // and gets English.
    if (has({"hant", "tw", "hk", "mo"})) return LangType::zhtw;
    if (has({"hans", "cn", "sg"})) return LangType::zhcn;
    return LangType::en;
}

std::string TutorialPnl::BuildTutorialText(
    const std::function<std::string(std::string_view)>& text) {
    std::string out = text("Tuto_HowTo") + "\n\n";
    // Expects ten sections, numbered 0 to 9, each with a label and a description under its number.
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        out += "<size=120%><#F47E22>" + text("Tuto_Label" + n) + "</size></color>\n";
        out += "<indent=8>" + text("Tuto_Des" + n) + "</indent>\n\n";
    }
    return out;
}

std::string TutorialPnl::getLang(std::string_view id) const {
    DataSetMgr* data = DataSetMgr::Inst();
    // Without a data set the id itself is shown.
    if (data == nullptr) return std::string(id);
    // The enum's number selects the language, so renumbering LangType would change which text
    // appears.
    return data->dataSet().Text(id, static_cast<int>(crntLang));
}

void TutorialPnl::checkDeviceLang() {
    const auto locales = engine().platform().preferredLanguages();
    // Later preferences are not considered: French followed by Japanese gives English.
    crntLang = locales.empty() ? LangType::en : TutorialLangFor(locales.front());
    if (isTest) {
        crntLang = testLang;
        engine().log().Error("[テスト] 言語設定を上書きしました : " +
                             std::string(EnumName(testLang)));
    }
}

void TutorialPnl::Start() {
    if (engine::Button* b = startBtn.get()) b->onClick.AddListener([this] { leaveFor("main"); });
    if (engine::Button* b = titleBtn.get()) b->onClick.AddListener([this] { leaveFor("title"); });
    checkDeviceLang();
    const auto lookup = [this](std::string_view id) { return getLang(id); };
    if (engine::Text* t = tutoText.get()) t->text = BuildTutorialText(lookup);
    for (auto& [label, id] : labels) {
        if (engine::Text* t = label.get()) t->text = getLang(id);
    }
}

void TutorialPnl::leaveFor(const std::string& sceneName) {
    if (leaving_) return;
    leaving_ = true;
    engine().scenes().LoadSceneAsync(sceneName);
}

}  // namespace delve
