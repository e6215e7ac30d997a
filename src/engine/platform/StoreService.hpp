#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.hpp"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

// What the store sells under an id.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// How the store shows a product to the buyer.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
};

// A product of the catalogue; a bought one carries its transaction.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    std::string transactionID;
};

// Why a purchase did not complete.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The reason's name, as logs write it.
[[nodiscard]] std::string_view ReasonName(PurchaseFailureReason reason);

// Where a store that does not draw for itself asks the buyer to confirm. Main thread.
class IStorePresenter {
  public:
    virtual ~IStorePresenter() = default;
    // Shows the product's title and price; `answer(true)` buys, `answer(false)` cancels.
    virtual void AskToConfirm(const Product& product, std::function<void(bool buy)> answer) = 0;
    // The purchase is over, answered or not: the dialog goes.
    virtual void Dismiss() = 0;
};

// The store purchasing service as the game uses it.
class IStoreService {
  public:
    using OnComplete = std::function<void(const Product& product)>;
    using OnFailed = std::function<void(const Product& product, PurchaseFailureReason reason)>;

    virtual ~IStoreService() = default;

    // The catalogue's entry for `productId`, or nullptr.
    [[nodiscard]] virtual const Product* product(const std::string& productId) const = 0;
    // Starts buying `productId`. Exactly one of the two callbacks follows, on the main
    // thread and never before this returns; a completed consumable is consumed once
    // `onComplete` has run, so it can be bought again.
    virtual void InitiatePurchase(const std::string& productId, OnComplete onComplete,
                                  OnFailed onFailed) = 0;

    // Where to ask; a store that asks by itself ignores it. nullptr: nowhere.
    virtual void SetPresenter(IStorePresenter* /*presenter*/) {}
    // Told before each frame what time it is, on the main thread.
    virtual void onFrame(WallTime /*now*/) {}
};

}  // namespace engine
