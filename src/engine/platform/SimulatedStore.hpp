#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Random.hpp"
#include "engine/platform/StoreService.hpp"
#include "engine/platform/StoreSettings.hpp"

namespace engine {

// The built-in store: it asks the buyer through the presenter the game gives it, takes
// its time to pay, may decline, and consumes each completed purchase after the game was
// told. Everything runs on the main thread.
class SimulatedStore final : public IStoreService {
  public:
    SimulatedStore(const IWallClock& clock, const StoreSettings& settings, std::uint64_t seed);

    [[nodiscard]] const Product* product(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId, OnComplete onComplete,
                          OnFailed onFailed) override;
    void SetPresenter(IStorePresenter* presenter) override;
    void onFrame(WallTime now) override;

    [[nodiscard]] const StoreSettings& settings() const { return settings_; }

  private:
    // One purchase from the start to its single answer.
    struct Purchase {
        enum class Stage { asking, paying, failed };
        Product product;
        OnComplete onComplete;
        OnFailed onFailed;
        Stage stage = Stage::asking;
        WallTime paidAt{};
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        std::uint64_t serial = 0;
    };

    // The buyer's answer to purchase `serial`; a late answer to an older one is ignored.
    void answer(std::uint64_t serial, bool buy);
    // A failure of a purchase that cannot start, told in the next frame.
    void refuse(const Product& product, OnFailed onFailed, PurchaseFailureReason reason);
    void finish(Purchase purchase);

    const IWallClock& clock_;
    StoreSettings settings_;
    std::vector<Product> catalogue_;
    Random random_;
    IStorePresenter* presenter_ = nullptr;
    std::optional<Purchase> current_;
    std::vector<Purchase> refused_;
    // Bought and not yet consumed.
    std::set<std::string> owned_;
    std::uint64_t transactions_ = 0;
};

}  // namespace engine
