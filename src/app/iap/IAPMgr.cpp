/*
 * Shows the purchase panel, locks its buttons while a purchase runs and pays out the bought pack.
 * A press locks the group, and either answer from the store unlocks it. On success the pack is
 * found by product id, its coins and stones are added, the game is saved and a message is shown.
 */
#include "app/iap/IAPMgr.hpp"

#include "app/iap/IAPProducts.hpp"
#include "core/GameMgr.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "hero/HeroMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void IAPMgr::Init() {
    SetLabel(labelText, getLang("UI_IAPLabel"));
}

void IAPMgr::showIAPPnl() {
    if (engine::GameObject* pnl = iapPnl.get()) pnl->SetActive(true);
}

void IAPMgr::hideIAPPnl() {
    if (engine::GameObject* pnl = iapPnl.get()) pnl->SetActive(false);
}

void IAPMgr::iapBtnPressed() {
    setInteractable(false);
}

void IAPMgr::OnPurchaseComplete(const engine::Product& product) {
    const std::string& id = product.definition.id;
    engine().log().Info(id + ": purchased ");
    // An id that matches no pack pays nothing, but the buttons are still unlocked below.
    if (const IAPPack* pack = FindPack(id)) addCoinAndStone(pack->coin, pack->stone);
    setInteractable(true);
}

void IAPMgr::OnPurchaseFailed(const engine::Product& product,
                              engine::PurchaseFailureReason reason) {
    engine().log().Info(product.definition.id +
                        ": purchase failed. reason:" + std::string(engine::ReasonName(reason)));
    if (GameMgr* game = GameMgr::Inst()) game->showMessageBox(getLang("UI_IAPFailed"));
    setInteractable(true);
}

void IAPMgr::addCoinAndStone(int coin, int stone) {
    if (HeroMgr* hero = HeroMgr::Inst()) hero->giveCoin(coin);
    GameMgr* game = GameMgr::Inst();
    if (game == nullptr) return;
    game->addStone(stone);
    // Saving comes after both amounts are added, so the save is made with the whole pack paid, and
    // before the message appears.
    game->saveData();
    game->showIabMessageBox(getLang("UI_IAPPurchased") + " <sprite=12>" + std::to_string(coin) +
                            " <sprite=13>" + std::to_string(stone));
}

// One switch on the group covers the buttons under it, so a second purchase cannot be started from
// them while the first is open.
void IAPMgr::setInteractable(bool on) {
    if (engine::CanvasGroup* group = iapCG.get()) group->interactable = on;
}

}  // namespace delve
