#pragma once

#include <string>

#include "engine/platform/StoreService.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Text;
}

namespace delve {

// On each purchase button: names the product, starts its purchase when pressed and
// forwards the store's answer to IAPMgr.
class IAPBtnCtrl : public engine::Component {
  public:
    // The store product this button buys.
    std::string productId;
    // The pack's name and price as the store's catalogue gives them.
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> priceText;

    // Bound to the button: starts the purchase of productId.
    void Buy();

    void iapBtnPressed();
    void OnPurchaseComplete(const engine::Product& product);
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason);

  protected:
    void Start() override;
};

}  // namespace delve
