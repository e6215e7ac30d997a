#include "app/MainScene.hpp"

#include "app/bgmPlayer.hpp"
#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "core/data/DBMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "dungeon/FieldBuilder.hpp"
#include "engine/audio/AudioLibrary.hpp"
#include "engine/audio/AudioSource.hpp"
#include "lang/EnumUtil.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/SaveMgr.hpp"

namespace delve {
namespace {

void addContentHolders(engine::Scene& scene, const GameConfig& config) {
    auto& data = scene.CreateObject("DataSetMgr").AddComponent<DataSetMgr>(config.contentDir);
    auto& tables = scene.CreateObject("DBMgr").AddComponent<DBMgr>(config.contentDir);
    if (config.content) {
        data.Use(config.content->dataSet);
        tables.Use(config.content->tables);
    }
}

void addSaveAndText(engine::Scene& scene, const GameConfig& config) {
    auto& save = scene.CreateObject("SaveMgr").AddComponent<SaveMgr>();
    save.useNewSaveSystem = !config.legacySave;
    if (config.forcedLang) {
        save.isTest = true;
        save.testLang = StrToEnum<LangType>(*config.forcedLang);
    }
    scene.CreateObject("UtilityMgr").AddComponent<UtilityMgr>();
}

void addAudio(engine::Scene& scene, const GameConfig& config) {
    const auto sounds = engine::AudioLibrary::Load(config.contentDir / "sound");
    engine::GameObject& effects = scene.CreateObject("soundPlayer");
    effects.AddComponent<engine::AudioSource>();
    auto& player = effects.AddComponent<soundPlayer>();
    for (const auto name : EnumNames<SoundType>::names) {
        player.soundList.push_back(sounds.Get(std::string(name)));
    }
    engine::GameObject& music = scene.CreateObject("bgmPlayer");
    auto& source = music.AddComponent<engine::AudioSource>(sounds.Get("bgm"));
    source.loop = true;
    music.AddComponent<bgmPlayer>();
}

}  // namespace

void BuildMainScene(engine::Scene& scene, const GameConfig& config) {
    addContentHolders(scene, config);
    addSaveAndText(scene, config);
    addAudio(scene, config);
    const Field field = BuildField(scene);

    auto& game = scene.CreateObject("GameMgr").AddComponent<GameMgr>();
    game.settings = config.settings;
    game.msgPnl = field.msgPnl;
    game.coinText = field.coinText;
    game.stoneText = field.stoneText;
    game.floorText = field.floorText;
    game.bestFloorText = field.bestFloorText;
}

}  // namespace delve
