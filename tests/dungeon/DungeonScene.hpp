#pragma once

#include <string>
#include <vector>

#include "core/GameMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/EnemyCtrl.hpp"
#include "dungeon/RunJournal.hpp"
#include "dungeon/boxController.hpp"
#include "dungeon/coinController.hpp"
#include "dungeon/stoneController.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "support/MainSceneFixture.hpp"
#include "ui/LogPnlCtrl.hpp"
#include "ui/MsgPnlCtrl.hpp"

namespace delve::testing {

// The main scene built as the game builds it, over a chosen content folder, loaded as a new
// game and stepped one frame.
class DungeonScene : public MainSceneFixture {
  protected:
    // Builds the main scene over the rule data set and lets it load as a new game.
    void Start();
    // Start() in normal mode, on a field where nothing happens and with every ability off,
    // so that a test sees only what it sets up itself.
    void StartQuiet();
    // The same over the shipped content.
    void StartShipped();

    [[nodiscard]] static BattleMgr& battle() { return *BattleMgr::Inst(); }
    [[nodiscard]] static HeroMgr& heroMgr() { return *HeroMgr::Inst(); }
    [[nodiscard]] static heroController& hero() { return *HeroMgr::Inst()->hero; }
    [[nodiscard]] RunJournal& journal() const { return *journal_; }
    [[nodiscard]] LogPnlCtrl& logPnl() const { return *logPnl_; }
    [[nodiscard]] MsgPnlCtrl& msgPnl() const { return *GameMgr::Inst()->msgPnl; }

    // Every enemy standing on the field, in pool order.
    [[nodiscard]] static std::vector<EnemyCtrl*> enemies();
    // How many objects of `pool` are out on the field.
    template <class T>
    [[nodiscard]] static int active(const Pool<T>& pool) {
        int n = 0;
        for (const auto& obj : pool.allObj)
            n += obj && obj->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // Active chests, in pool order.
    [[nodiscard]] static std::vector<boxController*> chests();
    // The texts of the floating numbers on screen.
    [[nodiscard]] static std::vector<std::string> numbers();
    // Returns every chest, coin, crystal and enemy on the field to its pool.
    static void sweep();
    // A field where nothing happens: swept, and the hero standing where he is.
    static void standStill();
    // Sweeps the field and fills floor `floor` by the table with `num` enemies.
    static void fillFloor(int floor, int num);
    // Floor `floor` with one enemy of its table standing on the ground at `x`.
    static EnemyCtrl& oneEnemy(int floor, float x = 0.0f);
    // Switches ability `acc` on at level `lv`, as a worn ring would.
    static void wear(AccType acc, int lv = 0);
    // Switches every ability off.
    static void takeOffRings();
    // Battle-log lines accepted since the scene started.
    [[nodiscard]] const std::vector<std::string>& logLines() const { return journal_->log; }
    // Steps until `done` holds or `maxFrames` frames have run; whether it held.
    template <class Done>
    bool stepUntil(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

  private:
    void load();

    engine::Ref<RunJournal> journal_;
    engine::Ref<LogPnlCtrl> logPnl_;
};

}  // namespace delve::testing
