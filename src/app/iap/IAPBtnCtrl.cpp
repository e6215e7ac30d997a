/*
 * Labels one purchase button from the store's catalogue and runs its purchase. Buy first tells
 * IAPMgr that a button was pressed, which locks the buttons, then starts the purchase; success or
 * failure goes back to IAPMgr, which unlocks them.
 */
#include "app/iap/IAPBtnCtrl.hpp"

#include "app/iap/IAPMgr.hpp"
#include "app/iap/StoreDialog.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void IAPBtnCtrl::Start() {
    // Starts with the id alone, so there is still a product to label when the store is absent or
    // does not know it; a known one replaces it.
    engine::Product product;
    product.definition.id = productId;
    const engine::IStoreService* store = engine().services().store.get();
    if (const engine::Product* known = store != nullptr ? store->product(productId) : nullptr)
        product = *known;
    SetLabel(nameText, PackTitle(product));
    SetLabel(priceText, product.metadata.localizedPriceString);
}

void IAPBtnCtrl::Buy() {
    iapBtnPressed();
    engine::IStoreService* store = engine().services().store.get();
    if (store == nullptr) {
        engine::Product product;
        product.definition.id = productId;
        // Without a store the failure is reported here, because the buttons were locked above and
        // OnPurchaseFailed is what unlocks them.
        OnPurchaseFailed(product, engine::PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // The answer may come after this button is gone, so the callbacks hold a Ref and check it
    // instead of capturing this.
    const engine::Ref<IAPBtnCtrl> self(this);
    store->InitiatePurchase(
        productId,
        [self](const engine::Product& p) {
            if (IAPBtnCtrl* btn = self.get()) btn->OnPurchaseComplete(p);
        },
        [self](const engine::Product& p, engine::PurchaseFailureReason reason) {
            if (IAPBtnCtrl* btn = self.get()) btn->OnPurchaseFailed(p, reason);
        });
}

void IAPBtnCtrl::iapBtnPressed() {
    if (IAPMgr* iap = IAPMgr::Inst()) iap->iapBtnPressed();
}

void IAPBtnCtrl::OnPurchaseComplete(const engine::Product& product) {
    if (IAPMgr* iap = IAPMgr::Inst()) iap->OnPurchaseComplete(product);
}

void IAPBtnCtrl::OnPurchaseFailed(const engine::Product& product,
                                  engine::PurchaseFailureReason reason) {
    if (IAPMgr* iap = IAPMgr::Inst()) iap->OnPurchaseFailed(product, reason);
}

}  // namespace delve
