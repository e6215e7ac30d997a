#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "lang/LangType.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace delve {

// The tutorial of the how-to scene: one rich-text block in its own language, with a
// button into the game and one back to the title.
class TutorialPnl : public engine::Component {
  public:
    // The whole tutorial text.
    engine::Ref<engine::Text> tutoText;
    // The tutorial's language, decided at start.
    LangType crntLang = LangType::en;
    // Developer switch: force testLang.
    bool isTest = false;
    LangType testLang = LangType::ja;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> titleBtn;
    // Labels that take the tutorial's language at start, each with the text id it shows.
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> labels;

    // The text of `id` in the tutorial's language; the id itself when anything is missing.
    [[nodiscard]] std::string getLang(std::string_view id) const;
    // Sets crntLang from the device's most preferred locale (and the test override).
    void checkDeviceLang();

    // The tutorial language for a device locale: Chinese counts only with its script
    // (or a region that implies one), plain Chinese reads English.
    static LangType TutorialLangFor(std::string_view locale);
    // The heading, then ten orange titles at 120 % each followed by its indented paragraph.
    static std::string BuildTutorialText(const std::function<std::string(std::string_view)>& text);

  protected:
    // Binds the buttons, decides the language and fills the text.
    void Start() override;

  private:
    void leaveFor(const std::string& sceneName);

    bool leaving_ = false;
};

}  // namespace delve
