#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/EnemyCtrl.hpp"
#include "dungeon/RunJournal.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "support/EngineFixture.hpp"
#include "ui/LogPnlCtrl.hpp"
#include "ui/MsgPnlCtrl.hpp"

namespace delve::testing {

// The main scene built as the game builds it, over a chosen content folder, loaded as a new
// game and stepped one frame.
class DungeonScene : public EngineFixture {
  protected:
    // The small rule data set: row k of the floor table holds normal enemy k (base hit
    // points 7) and boss 300 + k (50); status rows rise by 10 EXP a level.
    static std::filesystem::path RuleContent() {
        return std::filesystem::path(DELVE_TEST_FIXTURES) / "dungeon";
    }

    // Builds the main scene over `contentDir` and lets it load.
    void Start(const std::filesystem::path& contentDir = RuleContent());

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
    // Sweeps the field and fills floor `floor` by the table with `num` enemies.
    static void fillFloor(int floor, int num);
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
    engine::Ref<RunJournal> journal_;
    engine::Ref<LogPnlCtrl> logPnl_;
};

}  // namespace delve::testing
