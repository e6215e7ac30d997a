/*
 * Assembles the how-to screen on top of the shared shell: StartScreen supplies the managers,
 * music, art and backdrop, and the text view and button row are then built under its safe area.
 * The widgets are created without text and handed to TutorialPnl, which fills them and binds the
 * clicks in its Start. A separate howToPlay object receives the canvas and a template for the
 * loading overlay.
 */
#include "app/title/HowToScene.hpp"

#include "app/title/FitToText.hpp"
#include "app/title/ShellParts.hpp"
#include "app/title/TutorialPnl.hpp"
#include "app/title/howToPlay.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiFactory.hpp"
#include "lang/EnumUtil.hpp"

namespace delve {
namespace {

using engine::GameObject;

// Height kept free below the text frame. The frame's bottom inset and the buttons' position both
// derive from it, so changing it moves them together: at 52 the buttons are placed 24 units above
// the bottom edge.
constexpr float kButtonRow = 52.0f;

// The frame that holds the text, and the text scrolling inside it.
engine::Text& BuildTextView(engine::Scene& scene, const shell::Art& art, GameObject& parent) {
    GameObject& frame = engine::CreateUIObject(scene, "tutoPnl", parent);
    engine::Stretch(*frame.GetComponent<engine::RectTransform>(), 8, 10, 8, kButtonRow);
    field::Picture(frame, art, "panel", {0.9f, 0.86f, 1.0f, 0.96f}).raycastTarget = false;

    GameObject& view = engine::CreateUIObject(scene, "scrollView", frame);
    engine::Stretch(*view.GetComponent<engine::RectTransform>(), 10, 10, 10, 10);
    // Clear, but it catches the finger anywhere in the frame so the text can be dragged.
    view.AddComponent<engine::Image>().color = engine::Color::clear();
    // Clips the text to the view; without it the lines scrolled out would be drawn over the frame
    // and the buttons.
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.scrollSensitivity = 24.0f;

    // Anchored and pivoted at the view's top edge, so added height grows downward and the first
    // line stays put. It starts with no height of its own; FitToText supplies it.
    GameObject& content =
        field::UiObject(scene, "tutoContent", view, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1.0f});
    scroll.content = content.GetComponent<engine::RectTransform>();
    engine::Text& text = engine::CreateText(scene, "tutoText", content, "", 9.5f);
    text.raycastTarget = false;
    text.lineSpacing = 1.1f;
    text.color = {0.95f, 0.93f, 0.88f, 1.0f};
    // The text is stretched over the content, so its rectangle follows the content's height and
    // cannot be used to measure the text. That is why FitToText reads the laid-out height.
    engine::Stretch(*text.gameObject().GetComponent<engine::RectTransform>(), 2, 2, 2, 0);

    auto& fit = view.AddComponent<FitToText>();
    fit.text = &text;
    fit.scroll = &scroll;
    return text;
}

// One of the two buttons under the frame, filling its half of the row (0 left, 1 right).
engine::Button& RowButton(engine::Scene& scene, const shell::Art& art, GameObject& parent,
                          const std::string& name, const std::string& sprite, float half) {
    engine::Button& b = shell::MenuButton(scene, art, parent, name, sprite, "", 13);
    // Half 0 spans anchors 0 to 0.5 and half 1 spans 0.5 to 1. The width of -16 is relative to
    // that span, so a half 160 wide gives a button of 144.
    field::Rect(b.gameObject(), {half * 0.5f, 0.0f}, {half * 0.5f + 0.5f, 0.0f},
                {0, kButtonRow / 2.0f - 2.0f}, {-16, 34});
    return b;
}

}  // namespace

void BuildHowToScene(engine::Scene& scene, const GameConfig& config) {
    const shell::Screen screen = shell::StartScreen(scene, config);
    const shell::Art& art = screen.art;
    const shell::Backdrop& backdrop = screen.backdrop;
    GameObject& safe = *backdrop.safeArea;

    auto& tutorial = safe.AddComponent<TutorialPnl>();
    // A forced language goes in through the test override, which TutorialPnl applies after reading
    // the device's locale.
    if (config.forcedLang) {
        tutorial.isTest = true;
        tutorial.testLang = StrToEnum<LangType>(*config.forcedLang);
    }
    tutorial.tutoText = &BuildTextView(scene, art, safe);
    engine::Button& back = RowButton(scene, art, safe, "titleBtn", "button", 0);
    engine::Button& start = RowButton(scene, art, safe, "startBtn", "button_gold", 1);
    tutorial.titleBtn = &back;
    tutorial.startBtn = &start;
    tutorial.labels.emplace_back(back.gameObject().GetComponentInChildren<engine::Text>(),
                                 "UI_BackToTitle");
    tutorial.labels.emplace_back(start.gameObject().GetComponentInChildren<engine::Text>(),
                                 "UI_Start");

    auto& way = scene.CreateObject("howToPlay").AddComponent<howToPlay>();
    way.mainCanvas = backdrop.canvas->GetComponent<engine::RectTransform>();
    // The art is captured by value because `screen` dies when this function returns, while the
    // template may be instantiated later.
    way.LoadingTemplate = engine::Prefab("loadingPnl", [art](GameObject& panel) {
        engine::Stretch(panel.AddComponent<engine::RectTransform>());
        shell::BuildLoading(panel.scene(), art, panel, false);
    });
}

}  // namespace delve
