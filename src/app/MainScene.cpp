/*
 * Assembles the main scene object by object and wires the parts together. BuildMainScene works in
 * a fixed order: content holders, saving and texts, audio, sprites, the field, the item managers,
 * the menus, GameMgr, and last advertising, purchases and the debug manager. Helpers that make
 * something needed later return references to it, and the later steps use these to fill pointers
 * and callbacks. Content, pictures and sounds come from the GameConfig, which shares them between
 * scenes.
 */
#include "app/MainScene.hpp"

#include "app/ads/AdMgr.hpp"
#include "app/ads/AdScene.hpp"
#include "app/bgmPlayer.hpp"
#include "app/debug/DebugMgr.hpp"
#include "app/iap/IAPScene.hpp"
#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "core/data/DBMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "dungeon/FieldBuilder.hpp"
#include "engine/audio/AudioLibrary.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/damageItemFx.hpp"
#include "hero/itemMaterializer.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"
#include "lang/EnumUtil.hpp"
#include "lang/SprMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/SaveMgr.hpp"
#include "ui/DeathNotice.hpp"
#include "ui/craft/CraftScreen.hpp"
#include "ui/eqp/EqpPnl.hpp"
#include "ui/eqp/EqpScreen.hpp"
#include "ui/menu/MenuMgr.hpp"
#include "ui/menu/MenuScreen.hpp"
#include "ui/settings/FloorSlider.hpp"
#include "ui/settings/SettingsPnl.hpp"
#include "ui/settings/SettingsScreen.hpp"
#include "ui/shortcut/ShortcutScreen.hpp"
#include "ui/speedButton.hpp"
#include "ui/stats/StatsPnl.hpp"
#include "ui/store/StoreScreen.hpp"

namespace delve {
namespace {

void addContentHolders(engine::Scene& scene, const GameConfig& config) {
    auto& data = scene.CreateObject("DataSetMgr").AddComponent<DataSetMgr>(config.contentDir);
    auto& tables = scene.CreateObject("DBMgr").AddComponent<DBMgr>(config.contentDir);
    // The pointer handed to Use points at the dataSet member but shares ownership of the whole
    // Content, so the Content stays alive as long as that pointer is held. Without loaded content
    // both holders are given only the folder.
    if (config.content) {
        // Shared, not copied: the data set is the same for every scene of the run.
        data.Use(std::shared_ptr<const DataSet>(config.content, &config.content->dataSet));
        tables.Use(config.content->tables);
    }
}

void addSaveAndText(engine::Scene& scene, const GameConfig& config) {
    auto& save = scene.CreateObject("SaveMgr").AddComponent<SaveMgr>();
    save.useNewSaveSystem = !config.legacySave;
    save.syncSaves = config.syncSaves;
    save.backgroundSaves = config.backgroundSaves;
    save.holdSaves = config.holdSaves;
    if (config.forcedLang) {
        // The forced language travels through the test fields of SaveMgr; without one, both are
        // left as SaveMgr sets them.
        save.isTest = true;
        save.testLang = StrToEnum<LangType>(*config.forcedLang);
    }
    scene.CreateObject("UtilityMgr").AddComponent<UtilityMgr>();
    scene.CreateObject("StatsMgr").AddComponent<StatsMgr>();
}

// Borrowed references to components that belong to scene objects, valid only while those objects
// exist. addMenus uses them to attach the sound and music switches.
struct Players {
    soundPlayer& sound;
    bgmPlayer& bgm;
};

Players addAudio(engine::Scene& scene, const GameConfig& config) {
    // config.sounds must not be null. GameConfig starts out with an empty library, so a
    // configuration that never loaded any sounds meets this too.
    const engine::AudioLibrary& sounds = *config.sounds;
    engine::GameObject& effects = scene.CreateObject("soundPlayer");
    effects.AddComponent<engine::AudioSource>();
    auto& player = effects.AddComponent<soundPlayer>();
    // Adds one entry per SoundType name, in the order of the names, so a position in soundList is
    // the position of its name. The name is also the key in the sound library.
    for (const auto name : EnumNames<SoundType>::names) {
        player.soundList.push_back(sounds.Get(std::string(name)));
    }
    engine::GameObject& music = scene.CreateObject("bgmPlayer");
    auto& source = music.AddComponent<engine::AudioSource>(sounds.Get("bgm"));
    source.loop = true;
    return {player, music.AddComponent<bgmPlayer>()};
}

// A wand or arrow projectile: a picture that flies right on a kinematic trigger body.
engine::Prefab ProjectileTemplate(const std::shared_ptr<const engine::SpriteLibrary>& art,
                                  const std::string& sprite, float speed, float lifetime) {
    // The builder captures by value because it can run after this function has returned; its copy
    // of art keeps the library alive until then.
    return engine::Prefab(sprite, [art, sprite, speed, lifetime](engine::GameObject& obj) {
        obj.setLayer(kHeroFxLayer);
        // The picture sits on a child object, while the body, the collider and damageItemFx are on
        // the projectile itself.
        engine::GameObject& look = obj.scene().CreateObject("Look", &obj);
        look.AddComponent<engine::SpriteRenderer>(art->Get(sprite));
        obj.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        obj.AddComponent<engine::CircleCollider2D>(0.15f).setTrigger(true);
        auto& fx = obj.AddComponent<damageItemFx>();
        fx.speed = speed;
        fx.lifetime = lifetime;
    });
}

struct ItemManagers {
    ItemMgr& items;
    EqpMgr& eqp;
    StoreMgr& store;
};

ItemManagers addItemManagers(engine::Scene& scene,
                             const std::shared_ptr<const engine::SpriteLibrary>& art) {
    engine::GameObject& obj = scene.CreateObject("ItemMgr");
    auto& effects = obj.AddComponent<itemMaterializer>();
    // The last two arguments are speed and lifetime: the arrow gets 4.0 and 0.0, the ice wand 3.0
    // and 0.6.
    effects.arrowFx = ProjectileTemplate(art, "arrow", 4.0f, 0.0f);
    effects.wandFireFx = ProjectileTemplate(art, "wandFireFx", 3.0f, 0.0f);
    effects.wandThunderFx = ProjectileTemplate(art, "wandThunderFx", 5.0f, 0.0f);
    effects.wandIceFx = ProjectileTemplate(art, "wandIceFx", 3.0f, 0.6f);
    effects.wandFx = ProjectileTemplate(art, "wandFx", 1.0f, 0.5f);
    auto& items = obj.AddComponent<ItemMgr>();
    // A plain pointer is enough here, as both components sit on the same object.
    items.materializer = &effects;
    auto& eqp = scene.CreateObject("EqpMgr").AddComponent<EqpMgr>();
    return {items, eqp, scene.CreateObject("StoreMgr").AddComponent<StoreMgr>()};
}

// The footer menu with its pages, the shortcut bar and the dialogs, wired to the managers.
// A new page or panel is built here with its own builder and handed to MenuMgr.
void addMenus(engine::Scene& scene, const std::shared_ptr<const engine::SpriteLibrary>& art,
              const Field& field, const ItemManagers& managers, const Players& players) {
    MenuScreen menus = BuildMenuScreen(scene, art, *field.menuLayer);
    // Built before the equipment page, which takes a reference to it.
    ItemPnl& itemPnl = BuildItemPnl(scene, art, menus);
    BuildShortcutPnl(scene, art, menus);
    BuildItemActionPnl(scene, art, menus);
    managers.eqp.EqpPnl.set(&BuildEqpPnl(scene, art, menus, itemPnl));
    BuildStorePnl(scene, art, menus);
    BuildStoreActionPnl(scene, art, menus);
    // The inner call runs first, so the crafting page exists before the material panel that is
    // built with it.
    BuildCraftMatPnl(scene, art, menus, BuildCraftPnl(scene, art, menus));
    SettingsPnl& settings = BuildSettingsPnl(scene, art, menus);
    // The statistics open from a button in the settings page's title row.
    StatsPnl& stats = BuildStatsPnl(scene, art, *menus.dialogs);
    // If the settings page has no child called "Title", the statistics panel is still built but
    // gets no button here.
    if (engine::GameObject* title = settings.gameObject().FindChild("Title"))
        BuildStatsBtn(scene, art, *title, stats);
    MenuMgr& menu = *menus.menu;
    if (DeathNotice* notice = field.heroMgr->deathNotice.get())
        notice->pageLayers = {menus.pages, menus.dialogs};
    managers.items.panels.set(&menu);
    managers.store.panel.set(&menu);

    // The saved restart floor and switches show on the settings page from the load on.
    engine::Ref<FloorSlider> slider(settings.floorSlider);
    // The callback holds a Ref and asks it for the slider on each call, so a call made after the
    // slider is gone does nothing instead of using a dead pointer.
    field.heroMgr->restartFloorSlider = [slider](int floor) {
        if (FloorSlider* s = slider.get()) s->setSliderValue(floor);
    };
    players.sound.soundToggle = settings.soundTgl;
    players.bgm.bgmToggle = settings.bgmTgl;
}

}  // namespace

void BuildMainScene(engine::Scene& scene, const GameConfig& config) {
    addContentHolders(scene, config);
    addSaveAndText(scene, config);
    const Players players = addAudio(scene, config);
    // Falls back to an empty library, so art is never null: Fill and the projectile builders
    // dereference it without a check.
    const auto art =
        config.sprites ? config.sprites : std::make_shared<const engine::SpriteLibrary>();
    scene.CreateObject("SprMgr").AddComponent<SprMgr>().Fill(*art);
    const Field field = BuildField(scene, art);
    // The item managers are created while the arguments are evaluated, so they exist before
    // addMenus builds the first page and connects its panels to them.
    addMenus(scene, art, field, addItemManagers(scene, art), players);
    // GameMgr is created only further down, so the callback looks it up at the time of the call
    // and does nothing if there is none.
    field.speedBtn->changeGameSpeed = [](float speed) {
        if (GameMgr* game = GameMgr::Inst()) game->changeGameSpeed(speed);
    };

    auto& game = scene.CreateObject("GameMgr").AddComponent<GameMgr>();
    game.settings = config.settings;
    game.msgPnl = field.msgPnl;
    game.coinText = field.coinText;
    game.stoneText = field.stoneText;
    game.floorText = field.floorText;
    game.bestFloorText = field.bestFloorText;

    AdMgr& ads = AddAdvertising(scene, config, art);
    // addItemManagers does not return the materializer, so it is looked up by type. This has to
    // come after both the item managers and AdMgr have been made.
    if (auto* effects = scene.FindObjectOfType<itemMaterializer>()) effects->AdMgr.set(&ads);
    AddPurchases(scene, config, art, field.stoneText);
    AddDebugMgr(scene, config, art);
}

}  // namespace delve
