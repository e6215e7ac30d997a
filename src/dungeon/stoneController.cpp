/*
 * Adds one stone through GameMgr, plays the coin sound and pushes the pickup back to its pool;
 * absent managers are skipped.
 */
#include "dungeon/stoneController.hpp"

#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/BattleMgr.hpp"

namespace delve {

void stoneController::Collect() {
    if (GameMgr* game = GameMgr::Inst()) game->addStone(1);
    PlaySound(SoundType::coin, 1.0f);
    if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->stonePool) {
        battle->stonePool->PushToPool(this);
    }
}

}  // namespace delve
