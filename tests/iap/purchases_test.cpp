/*
 * Buys packs through the purchase panel of the running main scene and checks the purse, the
 * message, the saved file and whether the panel can be tapped. A purchase goes from a pack button
 * to a confirmation, where buyBtn or cancelBtn answers, and the result arrives some frames later.
 * The tests therefore tap first, let time pass with seconds, and only then look at the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/iap/IAPMgr.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "support/MainSceneFixture.hpp"

namespace delve::testing {
namespace {

constexpr int kCrystalRing = 324;

// The main scene with the simulated store, its clock moving with the frames.
class Purchases : public MainSceneFixture {
  protected:
    void SetUp() override {
        StartMain();
        // The dungeon holds still, so only the purchases move the purse; the store works in
        // real time.
        engine().time().timeScale = 0.0f;
        // Coins and stones both start at zero, so the tests can compare the purse with absolute
        // amounts.
        HeroMgr::Inst()->setCoin(0);
        GameMgr::Inst()->CnsmStone(GameMgr::Inst()->stoneNum, false);
        ASSERT_TRUE(Tap("iapOpenBtn"));
    }
    // Runs 30 frames for each second, rounded down to whole frames: 1.5 gives 45 and 0.1 gives 3.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i) {
            // The clock moves before the frame is stepped, so each frame already sees its new
            // time.
            clock().advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(1.0 / 30.0)));
            step();
        }
    }
    // Buys the pack on `button` and waits for the payment.
    void buy(const std::string& button) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(Tap(button));
        ASSERT_TRUE(Tap("buyBtn"));
        seconds(1.5);
    }
    static int coins() { return HeroMgr::Inst()->dataHero.heroCoin; }
    static int stones() { return GameMgr::Inst()->stoneNum; }
    [[nodiscard]] const std::vector<std::string>& messages() {
        return scene().FindObjectOfType<RunJournal>()->messages;
    }
    // Whether any control of the purchase panel would react to a tap.
    [[nodiscard]] bool panelReacts() {
        // One live control is enough for true, so it is the false answer that says something about
        // all five.
        for (const char* name : {"iapBtn0", "iapBtn1", "iapBtn2", "iapBtn3", "iapCloseBtn"}) {
            if (scene().FindObject(name)->GetComponent<engine::Button>()->IsInteractable())
                return true;
        }
        return false;
    }
    // Reads the file from disk, not the game's state, to show that the purchase was really saved.
    // A missing file gives an empty string, in which no number is found.
    [[nodiscard]] std::string savedStones() const {
        std::ifstream in(dataDir() / "savedata" / "DATA_STONE.kvs");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(Purchases, APackPaysItsCoinsAndCrystalsSavesAtOnceAndSaysWhatWasBought) {
    struct Case {
        bool ring;
        int stonesGained;
    };
    // The case without the ring must come first, because the ring stays on once worn.
    for (const Case c : {Case{false, 500}, Case{true, 1000}}) {
        SCOPED_TRACE(c.ring ? "with the crystal ring" : "without the ring");
        if (c.ring) {
            ItemMgr& items = *ItemMgr::Inst();
            items.addItem(kCrystalRing, 1, -1);
            for (const ItemPtr& item : items.itemList)
                if (item->Id == kCrystalRing) items.EquipAcc(item, 0, false);
            ASSERT_TRUE(HeroMgr::Inst()->HasAcc(AccType::manyCrystal));
        }
        const int coinsBefore = coins();
        const int stonesBefore = stones();
        buy("iapBtn1");
        EXPECT_EQ(coins(), coinsBefore + 100000);
        EXPECT_EQ(stones(), stonesBefore + c.stonesGained);
        EXPECT_NE(savedStones().find(std::to_string(stones())), std::string::npos) << savedStones();
        ASSERT_FALSE(messages().empty());
        // The message names the pack's 500 crystals in both cases, even when the ring doubles the
        // payment to 1000.
        EXPECT_EQ(messages().back(),
                  getLang("UI_IAPPurchased") + " <sprite=12>100000 <sprite=13>500");
    }
}

TEST_F(Purchases, WhileAPurchaseRunsNoControlOfThePanelReacts) {
    EXPECT_TRUE(panelReacts());
    ASSERT_TRUE(Tap("iapBtn3"));
    // The panel is already blocked while the confirmation waits for an answer, and stays so
    // through the payment.
    EXPECT_FALSE(panelReacts());
    ASSERT_TRUE(Tap("buyBtn"));
    EXPECT_FALSE(panelReacts());
    seconds(1.5);
    EXPECT_TRUE(panelReacts());
    EXPECT_EQ(coins(), 1000000);
}

TEST_F(Purchases, ACancelledPurchaseSaysItFailedPaysNothingAndThePanelWorksAgain) {
    ASSERT_TRUE(Tap("iapBtn0"));
    ASSERT_TRUE(Tap("cancelBtn"));
    // A few frames are needed even for a cancellation, because the store does not answer within
    // the tap itself.
    seconds(0.1);
    EXPECT_EQ(messages().back(), getLang("UI_IAPFailed"));
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(panelReacts());
    EXPECT_TRUE(
        engine().log().contains("10000gold_50crystal: purchase failed. reason:UserCancelled"));

    // And the same pack again, twice: each purchase was consumed.
    buy("iapBtn0");
    buy("iapBtn0");
    // Two packs of 10000 coins and 50 crystals; the cancelled attempt before them added nothing.
    EXPECT_EQ(coins(), 20000);
    EXPECT_EQ(stones(), 100);
}

TEST_F(Purchases, AProductWhoseIdIsNotOursPaysNothingAndSaysNothing) {
    IAPMgr& iap = *IAPMgr::Inst();
    iap.iapBtnPressed();
    engine::Product product;
    // The id differs from a real pack's only by the space at its end, so it shows that ids must
    // match exactly.
    product.definition.id = "100000gold_500crystal ";
    // Counted just before the completion, so that only a message caused by it would change the
    // number.
    const std::size_t shown = messages().size();
    iap.OnPurchaseComplete(product);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(stones(), 0);
    EXPECT_EQ(messages().size(), shown);
    EXPECT_TRUE(panelReacts());
}

}  // namespace
}  // namespace delve::testing
