/*
 * Lays out the title screen on the shared shell and wires it to TitleMgr. The hero hangs from the
 * picture, the logo, buttons and version from the safe area, and the loading overlay from the
 * canvas itself. TitleMgr gets its references while the scene is being built, because its Start
 * binds the buttons and writes the version through them. Labels with a text id carry a LangText
 * that replaces them at Start.
 */
#include "app/title/TitleScene.hpp"

#include "app/title/LangText.hpp"
#include "app/title/ShellParts.hpp"
#include "app/title/TitleHero.hpp"
#include "app/title/TitleMgr.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiFactory.hpp"

namespace delve {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kCream{0.93f, 0.88f, 0.76f, 1.0f};

// Places a MenuButton relative to the bottom centre of its parent, so `pos` counts upward from the
// bottom edge. The text id serves as the label until LangText puts the translated text in its
// place.
engine::Button& LabelledButton(engine::Scene& scene, const shell::Art& art, GameObject& parent,
                               const std::string& name, const std::string& sprite,
                               const std::string& textId, float fontSize, Vec2 pos, Vec2 size) {
    engine::Button& b = shell::MenuButton(scene, art, parent, name, sprite, textId, fontSize);
    field::Rect(b.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, pos, size);
    b.gameObject()
        .GetComponentInChildren<engine::Text>()
        ->gameObject()
        .AddComponent<LangText>()
        .id = textId;
    return b;
}

}  // namespace

void BuildTitleScene(engine::Scene& scene, const GameConfig& config) {
    const shell::Screen screen = shell::StartScreen(scene, config);
    const shell::Art& art = screen.art;
    const shell::Backdrop& backdrop = screen.backdrop;
    GameObject& safe = *backdrop.safeArea;

    // A child of the picture, so he keeps his place in the scenery on any screen width. He is
    // pivoted at the bottom centre, 106 units above the picture's lower edge, and TitleHero takes
    // this height and the 64 × 64 size as his resting values.
    GameObject& hero = field::UiObject(scene, "hero", *backdrop.picture, {0.5f, 0.0f}, {0.5f, 0.0f},
                                       {0, 106}, {64, 64}, {0.5f, 0.0f});
    auto& look = hero.AddComponent<engine::Image>();
    look.raycastTarget = false;
    auto& walker = hero.AddComponent<TitleHero>();
    walker.image = &look;
    // Without the clip `frames` stays empty; TitleHero then leaves the sprite alone but still
    // moves him.
    if (const engine::AnimationClip* walk = art->FindClip("hero_walk")) {
        walker.frames = walk->frames;
        walker.fps = walk->fps;
    }

    // The logo and the tagline span the screen's width, so a narrow screen (9:21) shrinks
    // them rather than cutting their ends off.
    GameObject& logo = field::UiObject(scene, "logo", safe, {0.0f, 1.0f}, {1.0f, 1.0f}, {0, -28},
                                       {0, 108}, {0.5f, 1.0f});
    engine::Image& logoImg = field::Picture(logo, art, "title");
    // The logo's rectangle changes shape with the screen's width; this keeps the picture from
    // being distorted with it.
    logoImg.preserveAspect = true;
    logoImg.raycastTarget = false;
    engine::Text& tagline = field::Label(scene, "tagline", safe, {0.5f, 1.0f}, {0, -142}, {300, 16},
                                         10, engine::TextAnchor::middleCenter);
    // Replaces the fixed width of 300 given to Label with the parent's width less 12, so a safe
    // area 320 wide leaves 308 for the text.
    field::Rect(tagline.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0, -142}, {-12, 16});
    // Lets the text shrink from 10 to 6 when the line does not fit.
    tagline.minFontSize = 10 * 0.6f;
    tagline.color = kCream;
    tagline.gameObject().AddComponent<LangText>().id = "UI_Tagline";

    // The manager is filled in piece by piece below; a reference left unset is skipped by its null
    // checks, so that button would do nothing.
    auto& mgr = scene.CreateObject("TitleMgr").AddComponent<TitleMgr>();
    mgr.privacyPolicyURL = config.settings.privacyPolicyUrl;
    mgr.startBtn = &LabelledButton(scene, art, safe, "startBtn", "button_gold", "UI_Start", 16,
                                   {0, 80}, {176, 38});
    mgr.howToBtn = &LabelledButton(scene, art, safe, "howToBtn", "button", "UI_SettingHowTo", 12,
                                   {0, 40}, {144, 26});
    engine::Button& privacy = LabelledButton(scene, art, safe, "privacyBtn", "panel_inset",
                                             "UI_Privacy", 8, {0, 12}, {120, 16});
    // Replaces the dark label colour that MenuButton gives its buttons.
    privacy.gameObject().GetComponentInChildren<engine::Text>()->color = kCream;
    mgr.privacyBtn = &privacy;

    engine::Text& ver = field::Label(scene, "verText", safe, {1.0f, 0.0f}, {-6, 8}, {100, 12}, 8,
                                     engine::TextAnchor::lowerRight);
    ver.color = {0.75f, 0.72f, 0.8f, 1.0f};
    // Places the label again with its pivot in the lower right corner, so that corner sits 6 units
    // in from the right and 6 up, whatever the label's size.
    field::Rect(ver.gameObject(), {1.0f, 0.0f}, {1.0f, 0.0f}, {-6, 6}, {100, 12}, {1.0f, 0.0f});
    mgr.verText = &ver;

    // Created last and directly on the canvas, so it covers the controls as well as the margins
    // outside the safe area.
    GameObject& overlay = engine::CreateUIObject(scene, "loadingPnl", *backdrop.canvas);
    const shell::Loading loading = shell::BuildLoading(scene, art, overlay, true);
    // Hidden only once it is built; TitleMgr::loadMain shows it again.
    overlay.SetActive(false);
    mgr.loadingPnl = loading.panel;
    mgr.progressBar = loading.bar;
}

}  // namespace delve
