/*
 * Runs one purchase at a time through the stages asking, paying and failed, and tells the result
 * from onFrame. InitiatePurchase either queues a refusal or makes the purchase current and asks
 * the buyer through the presenter. The reply comes back to answer, which fails the purchase or
 * sets the time its payment ends. onFrame collects refusals and the current purchase once it is
 * settled, and finish calls exactly one of the two callbacks, if it is set.
 */
#include "engine/platform/SimulatedStore.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

std::string_view ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    // Reached for Unknown and for a value outside the enumeration. With no default case, compilers
    // can warn when a new reason is not handled.
    return "Unknown";
}

SimulatedStore::SimulatedStore(const IWallClock& clock, const StoreSettings& settings,
                               std::uint64_t seed)
    : clock_(clock), settings_(settings), random_(seed) {
    for (const StoreSettings::Entry& e : settings_.products) {
        Product p;
        p.definition.id = e.id;
        p.metadata.localizedTitle = e.title;
        p.metadata.localizedPriceString = e.price;
        catalogue_.push_back(std::move(p));
    }
}

// The pointer stays valid as long as the store, because the catalogue is filled only in the
// constructor. Null means the id is not for sale.
const Product* SimulatedStore::product(const std::string& productId) const {
    const auto found = std::ranges::find_if(
        catalogue_, [&](const Product& p) { return p.definition.id == productId; });
    return found != catalogue_.end() ? &*found : nullptr;
}

void SimulatedStore::InitiatePurchase(const std::string& productId, OnComplete onComplete,
                                      OnFailed onFailed) {
    const Product* known = product(productId);
    Product unknown;
    unknown.definition.id = productId;
    const Product& p = known != nullptr ? *known : unknown;
    if (known == nullptr)
        return refuse(p, std::move(onFailed), PurchaseFailureReason::ProductUnavailable);
    // The id is in owned_ only while finish runs onComplete, so this also refuses buying the same
    // product again from inside that callback; a different product is accepted there.
    if (current_ || owned_.contains(productId))
        return refuse(p, std::move(onFailed), PurchaseFailureReason::ExistingPurchasePending);
    if (presenter_ == nullptr)
        return refuse(p, std::move(onFailed), PurchaseFailureReason::PurchasingUnavailable);

    Purchase purchase;
    purchase.product = p;
    purchase.onComplete = std::move(onComplete);
    purchase.onFailed = std::move(onFailed);
    purchase.serial = ++transactions_;
    // Stored before the buyer is asked, since a presenter may answer from inside AskToConfirm and
    // answer needs to find it.
    current_ = std::move(purchase);
    const std::uint64_t serial = current_->serial;
    presenter_->AskToConfirm(current_->product, [this, serial](bool buy) { answer(serial, buy); });
}

void SimulatedStore::SetPresenter(IStorePresenter* presenter) {
    if (presenter == presenter_) return;
    // A question nobody can see any more counts as cancelled.
    if (current_ && current_->stage == Purchase::Stage::asking) {
        // Only marked here; the failure is told in the next onFrame. A purchase already being paid
        // carries on without its presenter.
        current_->stage = Purchase::Stage::failed;
        current_->reason = PurchaseFailureReason::UserCancelled;
    }
    presenter_ = presenter;
}

void SimulatedStore::answer(std::uint64_t serial, bool buy) {
    if (!current_ || current_->serial != serial || current_->stage != Purchase::Stage::asking)
        return;
    if (!buy) {
        current_->stage = Purchase::Stage::failed;
        current_->reason = PurchaseFailureReason::UserCancelled;
        return;
    }
    current_->stage = Purchase::Stage::paying;
    // With paySeconds at 1.5, a yes at 12:00:00 is settled by the first frame at or after
    // 12:00:01.5. Negative settings count as zero.
    current_->paidAt =
        clock_.nowUtc() + std::chrono::duration_cast<WallTime::duration>(
                              std::chrono::duration<double>(std::max(0.0f, settings_.paySeconds)));
    if (settings_.declineRate > 0.0f &&
        (settings_.declineRate >= 1.0f || random_.value() < settings_.declineRate)) {
        // The stage stays paying, so a declined payment takes as long as a successful one. The
        // reason alone marks it for finish.
        current_->reason = PurchaseFailureReason::PaymentDeclined;
    }
}

// Queues the failure instead of calling back, so a caller never hears of it before
// InitiatePurchase has returned.
void SimulatedStore::refuse(const Product& product, OnFailed onFailed,
                            PurchaseFailureReason reason) {
    Purchase p;
    p.product = product;
    p.onFailed = std::move(onFailed);
    p.stage = Purchase::Stage::failed;
    p.reason = reason;
    refused_.push_back(std::move(p));
}

void SimulatedStore::onFrame(WallTime now) {
    // Answers are taken out before they are told, so a callback may start a new purchase.
    std::vector<Purchase> due = std::exchange(refused_, {});
    if (current_ && (current_->stage == Purchase::Stage::failed ||
                     (current_->stage == Purchase::Stage::paying && now >= current_->paidAt))) {
        due.push_back(std::move(*current_));
        current_.reset();
        // The dialog goes before the callbacks run; afterwards, this could dismiss the question of
        // a purchase that a callback had just started.
        if (presenter_ != nullptr) presenter_->Dismiss();
    }
    for (Purchase& p : due)
        finish(std::move(p));
}

void SimulatedStore::finish(Purchase purchase) {
    if (purchase.stage == Purchase::Stage::failed ||
        purchase.reason == PurchaseFailureReason::PaymentDeclined) {
        if (purchase.onFailed) purchase.onFailed(purchase.product, purchase.reason);
        return;
    }
    // Serials are given when the buyer is asked, so a cancelled purchase uses one up but a refused
    // one does not: after one cancellation, the first success is sim-2.
    purchase.product.transactionID = "sim-" + std::to_string(purchase.serial);
    const std::string productId = purchase.product.definition.id;
    owned_.insert(productId);
    if (purchase.onComplete) purchase.onComplete(purchase.product);
    owned_.erase(productId);
}

}  // namespace engine
