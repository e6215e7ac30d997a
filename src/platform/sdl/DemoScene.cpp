/*
 * Builds a title-like screen out of engine objects: a small sprite world, a menu over it and
 * looping music. RegisterDemoScene hands the scene manager one builder, which fills the scene it
 * is given by calling BuildWorld, then BuildUi, then adding the music. Sprites and sounds are
 * looked up by name in the two libraries passed in, and the menu's actions reach the engine
 * through the scene.
 */
#include "platform/sdl/DemoScene.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/KeyInput.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/BtnAnim.hpp"
#include "ui/SafeArea.hpp"
#include "ui/speedButton.hpp"

namespace delve::sdl {

namespace {

// Depth goes from the ground at z 5 through the entrance at 4 and the coins at 1 to the hero and
// the slime at 0, each nearer the camera at -10.
void BuildWorld(engine::Scene& scene, const engine::SpriteLibrary& sprites) {
    engine::GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 7.5f;
    camera.backgroundColor = {0.08f, 0.07f, 0.12f, 1};

    // Thirteen tiles one unit apart, from x -6 to 6, so the floor is centred on the camera's x of
    // 0.
    for (int i = -6; i <= 6; ++i) {
        engine::GameObject& tile = scene.CreateObject("ground");
        tile.transform().localPosition = {static_cast<float>(i), 0.5f, 5.0f};
        tile.AddComponent<engine::SpriteRenderer>(sprites.Get("ground"));
    }
    engine::GameObject& entrance = scene.CreateObject("entrance");
    entrance.transform().localPosition = {-4.0f, 2.0f, 4.0f};
    entrance.AddComponent<engine::SpriteRenderer>(sprites.Get("entrance"));

    engine::GameObject& hero = scene.CreateObject("hero");
    hero.tag = "player";
    hero.transform().localPosition = {-1.5f, 1.5f, 0.0f};
    hero.transform().localScale = {2, 2, 1};
    hero.AddComponent<engine::SpriteRenderer>(sprites.Get("hero_walk"));
    hero.AddComponent<engine::Animator>(sprites.Controller("hero", {"hero_walk", "hero_dead"}));

    engine::GameObject& slime = scene.CreateObject("enemy");
    slime.tag = "enemy";
    slime.transform().localPosition = {1.5f, 1.5f, 0.0f};
    slime.transform().localScale = {2, 2, 1};
    auto& body = slime.AddComponent<engine::SpriteRenderer>(sprites.Get("slime_1"));
    body.flipX = true;
    slime.AddComponent<engine::Animator>(sprites.Controller("slime_1"));

    for (int i = 0; i < 3; ++i) {
        engine::GameObject& coin = scene.CreateObject("coin");
        coin.transform().localPosition = {3.0f + 0.6f * static_cast<float>(i), 1.2f, 1.0f};
        coin.AddComponent<engine::SpriteRenderer>(sprites.Get("coin"));
    }
}

// Restyles the factory's button and returns it so the caller can attach a listener. It relies on
// CreateButton putting an Image on the button's object and a Text on it or below, as both are
// fetched from there and written to at once.
engine::Button& MenuButton(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, const std::string& label,
                           const engine::SpriteLibrary& sprites) {
    engine::Button& b = engine::CreateButton(scene, name, parent, label, engine::Color::white());
    auto* image = b.gameObject().GetComponent<engine::Image>();
    image->sprite = sprites.Get("button");
    image->type = engine::Image::Type::sliced;
    auto* text = b.gameObject().GetComponentInChildren<engine::Text>();
    text->fontSize = 16;
    text->color = {0.15f, 0.1f, 0.05f, 1};
    auto& anim = b.gameObject().AddComponent<BtnAnim>();
    anim.duration = 0.1f;
    auto& size = b.gameObject().AddComponent<engine::LayoutElement>();
    size.preferredHeight = 36;
    return b;
}

// What is shown hangs below the SafeArea object rather than the canvas itself, so its placement
// follows that object's rectangle.
void BuildUi(engine::Scene& scene, const engine::SpriteLibrary& sprites) {
    engine::GameObject& canvas = engine::CreateCanvas(scene);
    engine::GameObject& safe = engine::CreateUIObject(scene, "SafeArea", canvas);
    safe.AddComponent<SafeArea>();

    engine::Text& title = engine::CreateText(scene, "title", safe, "Delve", 44);
    title.alignment = engine::TextAnchor::middleCenter;
    title.color = {1.0f, 0.85f, 0.4f, 1};
    // Its box is stretched beyond the words, so it is kept out of pointer hits; otherwise it could
    // take presses meant for what lies behind it.
    title.raycastTarget = false;
    engine::Stretch(*title.gameObject().GetComponent<engine::RectTransform>(), 0, 20, 0, 400);

    // The size and colour tags cover only the Japanese words, drawn at 120% of 13, which is 15.6.
    // The Chinese and Korean after them are at the base size.
    engine::Text& langs = engine::CreateText(
        scene, "languages", safe,
        "<size=120%><#F47E22>ダンジョンへ</size></color>  地下城探险  地下城探險  던전 탐험\n"
        "An idle dungeon crawl\n"
        "Coins <sprite=12> and crystals <sprite=13> wait below",
        13);
    langs.alignment = engine::TextAnchor::upperCenter;
    langs.raycastTarget = false;
    engine::Stretch(*langs.gameObject().GetComponent<engine::RectTransform>(), 10, 80, 10, 300);

    engine::Image& panel =
        engine::CreateImage(scene, "menuPnl", safe, engine::Color::white(), sprites.Get("panel"));
    panel.type = engine::Image::Type::sliced;
    engine::CenterWithSize(*panel.gameObject().GetComponent<engine::RectTransform>(), {200, 140});
    panel.gameObject().GetComponent<engine::RectTransform>()->setAnchoredPosition({0, -130});
    auto& column = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {12, 12, 12, 12};
    column.spacing = 6;
    column.childControlWidth = column.childControlHeight = true;
    column.childForceExpandHeight = false;
    engine::Button& start =
        MenuButton(scene, panel.gameObject(), "startBtn", "Start / スタート", sprites);
    // Pressing does nothing while no scene named main is registered; the check is made at each
    // press, so one registered later is found. The scene is captured by reference, so the listener
    // must not outlive it.
    start.onClick.AddListener([&scene] {
        if (scene.engine().scenes().HasScene("main")) scene.engine().scenes().LoadScene("main");
    });
    MenuButton(scene, panel.gameObject(), "howToBtn", "How to play / 遊び方", sprites);
    engine::Button& quit = MenuButton(scene, panel.gameObject(), "quitBtn", "Quit", sprites);
    quit.onClick.AddListener([&scene] { scene.engine().RequestQuit(); });

    // The speed button in the corner, showing one picture per speed.
    engine::Image& speed = engine::CreateImage(scene, "speedBtn", safe, engine::Color::clear());
    auto& srt = *speed.gameObject().GetComponent<engine::RectTransform>();
    // Anchor and pivot share the parent's top right corner, so the 32-wide box reaches from 40 to
    // 8 units inside both edges.
    srt.setAnchors({1, 1}, {1, 1});
    srt.setPivot({1, 1});
    srt.setSizeDelta({32, 32});
    srt.setAnchoredPosition({-8, -8});
    auto& sb = speed.gameObject().AddComponent<speedButton>();
    engine::GameObject* pictures[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::Image& pic = engine::CreateImage(scene, "speed" + std::to_string(i + 1),
                                                 speed.gameObject(), engine::Color::white(),
                                                 sprites.Get("speed" + std::to_string(i + 1)));
        pic.raycastTarget = false;
        pictures[i] = &pic.gameObject();
    }
    sb.speed1Image = pictures[0];
    sb.speed2Image = pictures[1];
    sb.speed3Image = pictures[2];
    auto& press = speed.gameObject().AddComponent<engine::Button>();
    // The listener keeps a reference to sb, a component of the same object, so it relies on
    // components staying in place as others are added.
    press.onClick.AddListener([&sb] { sb.toggleSpeed(); });

    engine::Text& hint =
        engine::CreateText(scene, "ver", safe, "ver " + scene.engine().platform().version(), 10);
    hint.alignment = engine::TextAnchor::lowerRight;
    hint.color = {0.7f, 0.7f, 0.7f, 1};
    hint.raycastTarget = false;
    engine::Stretch(*hint.gameObject().GetComponent<engine::RectTransform>(), 4, 4, 6, 4);
}

}  // namespace

void RegisterDemoScene(engine::SceneManager& scenes, const engine::SpriteLibrary& sprites,
                       const engine::AudioLibrary& sounds) {
    // Both libraries are captured by reference and used whenever a scene is built, so they must
    // outlive the scene manager's use of the builder.
    auto build = [&sprites, &sounds](engine::Scene& scene) {
        BuildWorld(scene, sprites);
        BuildUi(scene, sprites);
        engine::GameObject& music = scene.CreateObject("bgm");
        auto& source = music.AddComponent<engine::AudioSource>(sounds.Get("bgm"));
        source.loop = true;
        source.setVolume(0.2f);
        source.playOnAwake = true;
    };
    scenes.Register("demo", build);
    // The check happens once, here, so a game with its own title scene has to register it before
    // this call.
    if (!scenes.HasScene("title")) scenes.Register("title", build);
}

}  // namespace delve::sdl
