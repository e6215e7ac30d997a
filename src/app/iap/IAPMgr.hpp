#pragma once

#include <string>

#include "core/SingletonComponent.hpp"
#include "engine/platform/StoreService.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace delve {

// The purchase panel and the paying of the four packs of coins and crystals.
class IAPMgr : public SingletonComponent<IAPMgr> {
  public:
    // The purchase panel.
    engine::Ref<engine::GameObject> iapPnl;
    // Every control of the panel; off while a purchase runs.
    engine::Ref<engine::CanvasGroup> iapCG;
    // The panel's heading.
    engine::Ref<engine::Text> labelText;

    void showIAPPnl();
    void hideIAPPnl();
    // A purchase starts: no second one can until the store answers.
    void iapBtnPressed();
    // Pays the pack bought, if its id is one of ours, and opens the panel again.
    void OnPurchaseComplete(const engine::Product& product);
    // Tells the player the purchase failed and opens the panel again.
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason);
    // Pays coins and crystals (caps and the crystal ring apply), saves at once and shows the
    // purchase message with the amounts as bought.
    void addCoinAndStone(int coin, int stone);

  protected:
    void Init() override;

  private:
    void setInteractable(bool on);
};

}  // namespace delve
