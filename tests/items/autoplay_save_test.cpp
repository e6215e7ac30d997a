/*
 * Plays the game in one session, closes it, and opens a second on the same folder to check that
 * inventory, worn gear, coins and stones come back equal. Session builds a headless engine on the
 * folder and starts the main scene; its destructor passes the quit on to GameMgr. The managers are
 * reached through static instances, so one session must end before the next begins. The test runs
 * once for each save format, with an AutoPlayer doing the play in the first session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "items/AutoPlayer.hpp"
#include "items/FixtureContent.hpp"
#include "items/ItemMgr.hpp"
#include "save/SaveMgr.hpp"
#include "support/TempDir.hpp"

namespace delve::testing {
namespace {

// One entry as the report shows it, plus where it is worn.
using Entry = std::tuple<int, int, int, int, int>;

struct Snapshot {
    std::vector<Entry> inventory;
    std::vector<int> worn;  // weapon, shield, three rings: ids
    int coins = 0;
    int stones = 0;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot() {
    Snapshot s;
    for (const ItemPtr& e : ItemMgr::Inst()->itemList) {
        s.inventory.emplace_back(e->Id, e->Num, e->Lv, e->EquipFlg, e->ShortcutFlg);
    }
    const EqpMgr& eqp = *EqpMgr::Inst();
    // An empty place still holds an Item, one that is not set, so its id can be read without a
    // null check. The order here fixes what each position in `worn` means.
    for (const ItemPtr& w : {eqp.weapon, eqp.shield, eqp.acc[0], eqp.acc[1], eqp.acc[2]}) {
        s.worn.push_back(w->Id);
    }
    s.coins = HeroMgr::Inst()->dataHero.heroCoin;
    s.stones = GameMgr::Inst()->stoneNum;
    return s;
}

// One sitting of the game on a data folder: the main scene on the fixture data set.
class Session {
  public:
    Session(const std::filesystem::path& dataDir, bool legacySave, std::uint64_t seed) {
        engine::Services services;
        services.platform = std::make_unique<engine::HeadlessPlatform>(dataDir);
        // Both sessions start at the same fixed time, so the real date cannot affect the outcome.
        services.clock = std::make_unique<engine::ManualClock>(
            engine::WallTime{std::chrono::hours(24 * 365 * 50)});
        // Built from the log that `services` owns, so this must come before the move into the
        // engine.
        services.prefs =
            std::make_unique<engine::Preferences>(dataDir / "prefs.json", *services.log);
        services.random.reseed(seed);
        engine_ = std::make_unique<engine::Engine>(std::move(services));
        GameConfig config;
        config.content = FixtureContent();
        config.legacySave = legacySave;
        RegisterScenes(engine_->scenes(), config);
        engine_->scenes().LoadScene("main");
        engine_->StepFrames(1);
    }
    ~Session() {
        // Runs while engine_ is still alive, as members are destroyed after the destructor's body.
        // The null check covers a scene that made no GameMgr.
        if (GameMgr* game = GameMgr::Inst()) game->OnApplicationQuit();
    }
    void step(int frames) { engine_->StepFrames(frames); }
    engine::Scene& scene() { return *engine_->scenes().active(); }

  private:
    std::unique_ptr<engine::Engine> engine_;
};

class ScriptedPlayer : public ::testing::TestWithParam<bool> {
  protected:
    const delve::testing::TempDir dir_{"delve-autoplay"};
};

TEST_P(ScriptedPlayer, EquipsDrinksEatsBuysCraftsAndKeepsItAllAcrossAReload) {
    const bool legacy = GetParam();
    Snapshot played;
    {
        // The inner block ends the first session before the second opens: its destructor has to
        // run the quit before the folder is read again.
        Session session(dir_.path(), legacy, 7);
        ItemMgr& items = *ItemMgr::Inst();
        HeroMgr& hero = *HeroMgr::Inst();
        // What a few chests would bring (a spare shield always leaves something to craft:
        // the found swords may already stand at their limit), and a purse for the store.
        for (int id : {fx::Sword, fx::Sword, fx::JSword, fx::Shield, fx::Shield, fx::HpRing,
                       fx::AtkRing, fx::Potion, fx::Herb, fx::AtkBook}) {
            items.addItemWithLog(id);
        }
        hero.setCoin(600);
        GameMgr::Inst()->addStone(40);
        // Low values give the player a reason to drink and to eat.
        hero.dataHero.heroHp = 10;
        hero.dataHero.heroStomach = 20;
        auto& player = session.scene().CreateObject("auto player").AddComponent<AutoPlayer>();
        player.restockBelow = 10;  // more potions than any find brings
        session.step(30 * 10);

        EXPECT_GE(player.equips, 3);
        EXPECT_GE(player.drinks, 1);
        EXPECT_GE(player.meals, 1);
        EXPECT_GE(player.purchases, 1);
        EXPECT_GE(player.crafts, 1);
        EXPECT_TRUE(EqpMgr::Inst()->weapon->IsSet());
        EXPECT_TRUE(EqpMgr::Inst()->shield->IsSet());
        EXPECT_TRUE(items.GetShortcutItem(0));
        played = snapshot();
    }
    {
        // Another seed and no AutoPlayer: equal state has to come from the folder, not from the
        // same rolls or the same play happening again.
        Session session(dir_.path(), legacy, 8);
        const Snapshot back = snapshot();
        EXPECT_EQ(back.inventory, played.inventory);
        EXPECT_EQ(back.worn, played.worn);
        EXPECT_EQ(back.coins, played.coins);
        EXPECT_EQ(back.stones, played.stones);
        // The shortcut flags were compared with the inventory above; this checks that the
        // manager's own slot points at the potions again.
        EXPECT_EQ(ItemMgr::Inst()->GetShortcutItem(0)->Id, fx::Potion);
        EXPECT_EQ(SaveMgr::Inst()->hasFile("ITEM_LIST"), !legacy);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSaveFormats, ScriptedPlayer, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "legacy" : "store"); });

}  // namespace
}  // namespace delve::testing
