/*
 * Pays one coin to the hero, plays the coin sound and pushes the pickup back to its pool; absent
 * managers are skipped.
 */
#include "dungeon/coinController.hpp"

#include "app/soundPlayer.hpp"
#include "dungeon/BattleMgr.hpp"
#include "hero/HeroMgr.hpp"

namespace delve {

void coinController::Collect() {
    if (HeroMgr* mgr = HeroMgr::Inst()) mgr->pickUpCoin(1);
    PlaySound(SoundType::coin, 1.0f);
    if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->coinPool) {
        battle->coinPool->PushToPool(this);
    }
}

}  // namespace delve
