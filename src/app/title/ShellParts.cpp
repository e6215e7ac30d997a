/*
 * Builds what the screens outside the game have in common. StartScreen creates the text and save
 * managers first, then the music, then the backdrop, and returns the art and backdrop for the
 * caller to build on. MenuButton and BuildLoading are then called with that art to add widgets.
 * The objects belong to the scene; the pointers handed back only refer to them.
 */
#include "app/title/ShellParts.hpp"

#include "app/bgmPlayer.hpp"
#include "app/title/LangText.hpp"
#include "app/title/SavedMusicSwitch.hpp"
#include "core/data/DataSetMgr.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiSystem.hpp"
#include "lang/EnumUtil.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/SaveMgr.hpp"
#include "ui/BtnAnim.hpp"
#include "ui/SafeArea.hpp"

namespace delve::shell {

using engine::GameObject;

namespace {

// Sets up the objects that text lookup relies on. Content already loaded in the config is handed
// to DataSetMgr directly, and a forced language goes to SaveMgr as its test language.
void AddTextManagers(engine::Scene& scene, const GameConfig& config) {
    auto& data = scene.CreateObject("DataSetMgr").AddComponent<DataSetMgr>(config.contentDir);
    if (config.content) {
        // This shares ownership of the whole content while pointing at its data set, so the
        // content stays alive as long as this pointer is held.
        data.Use(std::shared_ptr<const DataSet>(config.content, &config.content->dataSet));
    }
    auto& save = scene.CreateObject("SaveMgr").AddComponent<SaveMgr>();
    save.useNewSaveSystem = !config.legacySave;
    if (config.forcedLang) {
        save.isTest = true;
        save.testLang = StrToEnum<LangType>(*config.forcedLang);
    }
    scene.CreateObject("UtilityMgr").AddComponent<UtilityMgr>();
}

// Needs `config.sounds` to be set: it is dereferenced here without the fallback that StartScreen
// has for the sprites.
void AddMusic(engine::Scene& scene, const GameConfig& config) {
    GameObject& music = scene.CreateObject("bgmPlayer");
    auto& source = music.AddComponent<engine::AudioSource>(config.sounds->Get("bgm"));
    source.loop = true;
    music.AddComponent<bgmPlayer>();
    auto& saved = music.AddComponent<SavedMusicSwitch>();
    // The same flag decides SaveMgr's save system, so the music switch is read from the save that
    // the managers use.
    saved.useSaveStore = !config.legacySave;
    saved.settings = config.settings;
}

// Siblings are drawn in the order they are created, so the fill must come first, then the picture,
// then the safe area with the controls. Fill and picture ignore touches.
Backdrop AddBackdrop(engine::Scene& scene, const Art& art) {
    GameObject& canvas = engine::CreateCanvas(scene);
    scene.system<engine::UiSystem>();
    engine::CreateImage(scene, "Fill", canvas, engine::Color{0.05f, 0.04f, 0.08f, 1.0f})
        .raycastTarget = false;
    // The picture is as tall as the design screen; wider screens show the fill beside it.
    GameObject& picture = engine::CreateUIObject(scene, "Background", canvas);
    engine::CenterWithSize(*picture.GetComponent<engine::RectTransform>(), {320, 480});
    field::Picture(picture, art, "title_bg").raycastTarget = false;
    GameObject& safe = engine::CreateUIObject(scene, "SafeArea", canvas);
    safe.AddComponent<SafeArea>();
    return {&canvas, &picture, &safe};
}

}  // namespace

Screen StartScreen(engine::Scene& scene, const GameConfig& config) {
    AddTextManagers(scene, config);
    AddMusic(scene, config);
    // An empty library replaces missing art, so builders can call `art->` without a null check.
    Art art = config.sprites ? config.sprites : std::make_shared<const engine::SpriteLibrary>();
    const Backdrop backdrop = AddBackdrop(scene, art);
    return {std::move(art), backdrop};
}

engine::Button& MenuButton(engine::Scene& scene, const Art& art, GameObject& parent,
                           const std::string& name, const std::string& sprite,
                           const std::string& label, float fontSize) {
    GameObject& obj = scene.CreateObject(name, &parent);
    obj.AddComponent<engine::RectTransform>();
    auto& image = field::Picture(obj, art, sprite);
    auto& button = obj.AddComponent<engine::Button>();
    // The button's image is both its target graphic and what receives the press, which is why the
    // label's own raycast is turned off below.
    button.targetGraphic = &image;
    engine::Text& text = engine::CreateText(scene, "Text", obj, label, fontSize);
    text.alignment = engine::TextAnchor::middleCenter;
    text.wrap = false;
    text.raycastTarget = false;
    text.color = {0.16f, 0.1f, 0.04f, 1.0f};
    // The bottom inset is 2 larger than the top one, which lifts the centred label by one unit.
    engine::Stretch(*text.gameObject().GetComponent<engine::RectTransform>(), 4, 2, 4, 4);
    auto& anim = obj.AddComponent<BtnAnim>();
    anim.pressedSize = 1.06f;
    anim.duration = 0.1f;
    return button;
}

// Fills `panel` without sizing or hiding it: the caller gives it a RectTransform and decides when
// it is active. Without a bar the returned `bar` stays null.
Loading BuildLoading(engine::Scene& scene, const Art& art, GameObject& panel, bool withBar) {
    // Swallows every touch, so nothing underneath can start a second move.
    panel.AddComponent<engine::Image>().color = {0.02f, 0.01f, 0.04f, 0.88f};
    engine::Text& word = field::Label(scene, "loadingText", panel, {0.5f, 0.5f}, {0, 18}, {240, 24},
                                      14, engine::TextAnchor::middleCenter);
    word.gameObject().AddComponent<LangText>().id = "UI_Loading";
    word.color = {1.0f, 0.86f, 0.5f, 1.0f};
    Loading out{&panel, nullptr};
    if (withBar) {
        out.bar = &field::Bar(scene, art, "progressBar", panel, {0.5f, 0.5f}, {0, -6}, {200, 10},
                              "bar_exp");
        out.bar->setValue(0.0f);
    }
    return out;
}

}  // namespace delve::shell
