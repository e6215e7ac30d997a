/*
 * Drives the simulated store with a hand-moved clock and a scripted buyer, and records each answer
 * as text in told. InitiatePurchase puts the question to the buyer, but results are delivered only
 * from onFrame, so each test calls after to collect them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/SimulatedStore.hpp"

namespace engine {
namespace {

// A buyer who answers when the test says.
struct Buyer final : IStorePresenter {
    void AskToConfirm(const Product& p, std::function<void(bool)> a) override {
        asked.push_back(p.metadata.localizedTitle + " " + p.metadata.localizedPriceString);
        // Kept for the test to call later; a new question replaces the callback of the one before.
        answer = std::move(a);
    }
    void Dismiss() override { ++dismissed; }
    std::vector<std::string> asked;
    std::function<void(bool)> answer;
    int dismissed = 0;
};

class SimulatedStoreTest : public ::testing::Test {
  protected:
    // The tests use only the rates 0 and 1, so whether a payment is declined does not depend on a
    // draw.
    void make(float declineRate = 0.0f) {
        StoreSettings s;
        s.products = {{"pack", "Pack", "$1"}, {"big", "Big", "$9"}};
        s.declineRate = declineRate;
        store = std::make_unique<SimulatedStore>(clock, s, 3);
    }
    // Starts buying `id`; what the store answers is written to `told`.
    void purchase(const std::string& id) {
        store->InitiatePurchase(
            id, [this](const Product& p) { told.push_back(p.definition.id + " complete"); },
            [this](const Product& p, PurchaseFailureReason r) {
                told.push_back(p.definition.id + " " + std::string(ReasonName(r)));
            });
    }
    // With 0 milliseconds it runs a frame without moving time, which delivers answers that need no
    // waiting.
    void after(std::chrono::milliseconds ms) {
        clock.advance(ms);
        store->onFrame(clock.nowUtc());
    }

    // Declared before the store, which is given this clock, so it is destroyed after it.
    ManualClock clock{WallTime{std::chrono::hours(500)}};
    std::unique_ptr<SimulatedStore> store;
    Buyer buyer;
    std::vector<std::string> told;
};

TEST_F(SimulatedStoreTest, EachPurchaseGetsExactlyOneAnswerInALaterFrame) {
    using std::chrono::milliseconds;
    make();
    store->SetPresenter(&buyer);
    purchase("pack");
    purchase("big");
    purchase("nothing");
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(buyer.asked, std::vector<std::string>{"Pack $1"});
    after(milliseconds(0));
    // While the first pack is still open, a second product is refused as pending, but an unknown
    // id is reported as unavailable.
    EXPECT_EQ(told, (std::vector<std::string>{"big ExistingPurchasePending",
                                              "nothing ProductUnavailable"}));
    buyer.answer(true);
    // The second answer to the same question must have no effect; the total of three answers below
    // confirms it.
    buyer.answer(true);
    // Payment takes 1000 milliseconds from the buyer's yes: nothing at 999, complete one
    // millisecond later.
    after(milliseconds(999));
    EXPECT_EQ(told.size(), 2u);
    after(milliseconds(1));
    EXPECT_EQ(told.back(), "pack complete");
    EXPECT_EQ(buyer.dismissed, 1);
    after(milliseconds(5000));
    EXPECT_EQ(told.size(), 3u);

    // Consumed: the same pack again, this time cancelled.
    purchase("pack");
    buyer.answer(false);
    after(milliseconds(0));
    EXPECT_EQ(told.back(), "pack UserCancelled");
    EXPECT_EQ(told.size(), 4u);
}

TEST_F(SimulatedStoreTest, FailuresBeyondTheBuyer) {
    using std::chrono::milliseconds;
    make(1.0f);
    purchase("pack");
    after(milliseconds(0));
    // Without a presenter nobody can be asked, so the purchase fails at the next frame.
    EXPECT_EQ(told, std::vector<std::string>{"pack PurchasingUnavailable"});

    store->SetPresenter(&buyer);
    purchase("pack");
    buyer.answer(true);
    after(milliseconds(1000));
    EXPECT_EQ(told.back(), "pack PaymentDeclined");

    purchase("big");
    // Taking the presenter away while its question is open counts as a cancellation, so the
    // purchase still gets its one answer.
    store->SetPresenter(nullptr);
    after(milliseconds(0));
    EXPECT_EQ(told.back(), "big UserCancelled");
    EXPECT_EQ(told.size(), 3u);
}

}  // namespace
}  // namespace engine
