/*
 * Uses consumable items through items().UseItem and checks what they change: the stack count, the
 * hero's pause, enemy health, projectiles, coins, stones and opened pages. Effects that take time
 * are followed by stepping frames, while rewards for an advertisement wait until the test runs the
 * stored callback. Random results are checked as ranges or over repeated casts. The last test
 * covers the text escaping and link building that sharing relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dungeon/EnemyCtrl.hpp"
#include "hero/damageItemFx.hpp"
#include "items/ItemWorld.hpp"
#include "save/SaveMgr.hpp"

namespace delve::testing {
namespace {

// An advertising front with an advertisement always ready; the test decides when the reward
// is earned.
class ReadyAds : public engine::Component, public IAdFront {
  public:
    // Holds the reward callback; calling it stands for the player having earned the reward.
    std::function<void()> pending;
    // Returning true only says that the advertisement is on show. Nothing is paid until pending is
    // called.
    bool ShowRewardAd(std::function<void()> callback) override {
        pending = std::move(callback);
        return true;
    }
};

class ItemEffects : public ItemWorld {
  protected:
    // The pool keeps its idle enemies in allObj too, so only those active in the scene are
    // collected. The pointers are borrowed from the pool.
    std::vector<EnemyCtrl*> activeEnemies() {
        std::vector<EnemyCtrl*> out;
        for (const auto& e : battle().enemyPool->allObj) {
            if (e && e->gameObject().activeInHierarchy()) out.push_back(e.get());
        }
        return out;
    }
    // Searches the whole scene, so projectiles of earlier casts are included. The tests count on
    // new ones coming last, and look at back() or at the indices past the old size.
    std::vector<damageItemFx*> projectiles() { return scene().FindObjectsOfType<damageItemFx>(); }
    int coins() { return hero().dataHero.heroCoin; }
    // The cast is to a reference, so a platform of another type throws std::bad_cast here instead
    // of giving a null pointer.
    engine::HeadlessPlatform& platform() {
        return dynamic_cast<engine::HeadlessPlatform&>(engine().platform());
    }
};

// The log names the item's full 30 although a hero at full health gains nothing from it.
TEST_F(ItemEffects, PotionAndFoodAreSpentEvenWhenFull) {
    ItemPtr potion = give(fx::Potion, 2);
    ItemPtr herb = give(fx::Herb, 2);
    ASSERT_EQ(hero().dataHero.heroHp, hero().GetMaxHp());
    items().UseItem(potion);
    items().UseItem(herb);
    EXPECT_EQ(potion->Num, 1);
    EXPECT_EQ(herb->Num, 1);
    EXPECT_EQ(hero().dataHero.heroHp, hero().GetMaxHp());
    EXPECT_EQ(battleLog(), (std::vector<std::string>{"UI_HpHealed 30", "UI_StomachFilled 30"}));
}

TEST_F(ItemEffects, EveryUseButAnEmptyOnePausesTheHero) {
    struct Case {
        int id;
        int num;
        float stop;
    };
    for (const Case c : {Case{fx::Potion, 1, 0.5f}, Case{fx::DefBook, 1, 0.5f},
                         Case{fx::Pebble, 1, 0.5f}, Case{fx::Potion, 0, 0.0f}}) {
        SCOPED_TRACE(c.id);
        // Cleared for every case, because a pause left by the case before would hide a use that
        // sets none. The stack of 0 must leave it at 0.
        body().stopTimer = 0.0f;
        items().discardAllItem();
        ItemPtr item = give(c.id, c.num);
        items().UseItem(item);
        EXPECT_FLOAT_EQ(body().stopTimer, c.stop);
    }
}

TEST_F(ItemEffects, ForgeBooksAreKeptWhenNothingCanBeForged) {
    ItemPtr book = give(fx::AtkBook, 2);
    items().UseItem(book);
    EXPECT_EQ(book->Num, 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_NothingHappened"});
    ItemPtr sword = give(fx::Sword, 1, 0);
    items().EquipItem(sword, false);
    items().UseItem(book);
    EXPECT_EQ(book->Num, 1);
    // The levels gained may vary, so any result from 1 to 3 passes; starting at level 0 makes the
    // level equal to the gain.
    EXPECT_GE(sword->Lv, 1);
    EXPECT_LE(sword->Lv, 3);
}

TEST_F(ItemEffects, DamageBookStrikesEveryEnemyWithTheFloor) {
    game().dataCommon.crntFloor = 12;
    // The list is taken once, before the strike, so that before[i] and enemies[i] stay the same
    // enemy even if one drops out of the active set.
    const auto enemies = activeEnemies();
    ASSERT_FALSE(enemies.empty());
    std::vector<int> before;
    for (EnemyCtrl* e : enemies)
        before.push_back(e->Hp);
    items().UseItem(give(fx::DmgBook, 1));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // On floor 12 the strike takes 60, which is 5 times the floor, and it is the same for each
        // enemy.
        EXPECT_EQ(before[i] - enemies[i]->Hp, 60) << i;
    }
    EXPECT_EQ(battleLog().front(), "UI_ReadBook DmgBook");
}

TEST_F(ItemEffects, IceWandCastsSevenShards) {
    const std::size_t before = projectiles().size();
    items().UseItem(give(fx::IceWand, 1));
    const auto shards = projectiles();
    ASSERT_EQ(shards.size() - before, 7u);
    // No frame is stepped after the cast, so the offsets below are the scattered starting points:
    // up to 0.3 to the right of the hero and 0.1 to 0.3 above.
    for (std::size_t i = before; i < shards.size(); ++i) {
        EXPECT_EQ(shards[i]->sound, damageItemFx::KindIce);
        EXPECT_EQ(shards[i]->damageLowValue(), 2);
        EXPECT_EQ(shards[i]->damageHighValue(), 4);
        const engine::Vec3 off = shards[i]->transform().position() - body().transform().position();
        EXPECT_TRUE(off.x >= 0.0f && off.x <= 0.3f && off.y >= 0.1f && off.y <= 0.3f);
    }
    EXPECT_EQ(battleLog().back(), "UI_SwingWand IceWand");
}

// A drawn normal hit d deals ceil(d² / (2 · defence)) to an enemy.
int dealt(int d, int def) {
    // Starting with 0.5 keeps the whole product in floating point. With d = 4 and def = 3 it gives
    // 16 / 6 = 2.67, rounded up to 3; integer division would have cut it to 2.
    return static_cast<int>(std::ceil(0.5 * d * d / def));
}

// The ranges show the floor's part: on floor 10 thunder and fire draw 20 to 40, while the arrow
// stays at 2 to 4.
TEST_F(ItemEffects, ProjectilesInFlightHitByTheirKind) {
    struct Case {
        const char* what;
        int item;
        int enemiesHit;
        int low;  // the drawn range on floor 10
        int high;
    };
    const Case cases[] = {
        {"thunder flies on through three enemies", fx::ThunderWand, 3, 20, 40},
        {"fire stops at the first, floor-scaled", fx::FireWand, 1, 20, 40},
        {"an arrow stops at the first and ignores the floor", fx::Arrow, 1, 2, 4},
    };
    const EnemyDBData& slime = *FixtureContent()->dataSet.GetEnemy("enm1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Three enemies in a row in front of a hero who stands still.
        for (EnemyCtrl* e : activeEnemies())
            battle().enemyPool->PushToPool(e);
        step(1);
        const engine::Vec3 hero = body().transform().position();
        std::vector<EnemyCtrl*> row;
        // The enemies stand 1.6, 2.2 and 2.8 to the right of the hero at the same height, so a
        // projectile meets them one after another.
        for (int i = 0; i < 3; ++i) {
            EnemyCtrl* e = battle().enemyPool->Get();
            e->setStatus(slime, 1.0f, false);
            e->transform().setPosition(
                {hero.x + 1.6f + 0.6f * static_cast<float>(i), hero.y, 0.0f});
            row.push_back(e);
        }
        std::vector<int> before;
        for (EnemyCtrl* e : row)
            before.push_back(e->Hp);
        game().dataCommon.crntFloor = 10;
        items().UseItem(give(c.item, 1));
        // Set after UseItem, which sets its own pause of 0.5. The long pause keeps the hero still
        // for the 45 frames of flight.
        body().stopTimer = 100.0f;
        step(45);
        for (int i = 0; i < 3; ++i) {
            const int lost = before[i] - row[i]->Hp;
            if (i < c.enemiesHit) {
                // Damage grows with the draw, so the lowest and highest draw against this enemy's
                // own Def bound the loss.
                EXPECT_GE(lost, dealt(c.low, row[i]->Def)) << i;
                EXPECT_LE(lost, dealt(c.high, row[i]->Def)) << i;
            } else {
                // An enemy behind the last expected hit must lose nothing at all, which is how a
                // projectile that fails to stop is noticed.
                EXPECT_EQ(lost, 0) << i;
            }
        }
    }
}

TEST_F(ItemEffects, ThunderIsFlippedAtRandomUnlessItsPictureSaysNot) {
    bool up = false;
    bool down = false;
    // Both signs have to turn up at least once. With anything near even odds, forty casts make a
    // one-sided run practically impossible. The still wand is cast alongside and must stay at 1
    // every time.
    for (int i = 0; i < 40; ++i) {
        items().UseItem(give(fx::StillThunderWand, 1));
        EXPECT_FLOAT_EQ(projectiles().back()->transform().localScale().y, 1.0f);
        items().UseItem(give(fx::ThunderWand, 1));
        const float s = projectiles().back()->transform().localScale().y;
        up = up || s == 1.0f;
        down = down || s == -1.0f;
    }
    EXPECT_TRUE(up && down);
}

TEST_F(ItemEffects, AWandOfNoKnownKindIsSpentHarmlessly) {
    ItemPtr wand = give(fx::OddWand, 2);
    items().UseItem(wand);
    EXPECT_EQ(wand->Num, 1);
    // Passes whether or not the cast makes a projectile; what matters is that none of them can do
    // damage.
    for (damageItemFx* p : projectiles())
        EXPECT_EQ(p->damageHighValue(), 0);
    EXPECT_TRUE(engine().log().contains("something is wrong in itemMaterializer swingWand method"));
}

TEST_F(ItemEffects, AdvertisementRewardBySizeAndBestFloor) {
    ItemPtr ad = give(fx::AdItem, 2);
    items().UseItem(ad);
    EXPECT_EQ(ad->Num, 2) << "no advertisement ready: the item stays";
    EXPECT_EQ(messages(), std::vector<std::string>{"ALART_AdNotReady"});

    // The scene object owns the component, and effects() is only given a pointer to it.
    auto& ads = scene().CreateObject("ads").AddComponent<ReadyAds>();
    effects().AdMgr.set(&ads);
    game().dataCommon.bestFloor = 40;
    struct Case {
        int size;
        int coins;
        int stones;
    };
    // With bestFloor at 40 the coins come to 100, 75 and 50 per floor. Size 7, being neither 3 nor
    // 2, gets the smallest reward.
    for (const Case c : {Case{3, 4000, 100}, Case{2, 3000, 50}, Case{7, 2000, 25}}) {
        SCOPED_TRACE(c.size);
        clearRecords();
        ASSERT_TRUE(effects().showAd(c.size));
        // Read after showAd and before the callback, so the differences below are what the
        // callback alone pays.
        const int coinsBefore = coins();
        const int stonesBefore = game().stoneNum;
        ads.pending();
        EXPECT_EQ(coins() - coinsBefore, c.coins);
        EXPECT_EQ(game().stoneNum - stonesBefore, c.stones);
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"UI_GetReward <sprite=12>" + std::to_string(c.coins) +
                                           " <sprite=13>" + std::to_string(c.stones)});
    }
    // The callback is not run this time: showing the advertisement spends the item, whether or not
    // a reward follows.
    items().UseItem(ad);
    EXPECT_EQ(ad->Num, 1) << "spent once the advertisement is shown";
}

TEST_F(ItemEffects, ShareRewardsAtOnceAndTellsTwoSecondsLater) {
    items().EquipAcc(give(fx::CrystalRing, 1, 1), 0, false);
    clearRecords();
    const int coinsBefore = coins();
    const int stonesBefore = game().stoneNum;
    items().UseItem(give(fx::TweetItem, 1));
    EXPECT_EQ(coins() - coinsBefore, 40000);
    EXPECT_EQ(game().stoneNum - stonesBefore, 400) << "doubled by the crystal ring";
    EXPECT_TRUE(SaveMgr::Inst()->IsReviewed());
    EXPECT_TRUE(SaveMgr::Inst()->hasFile("ITEM_LIST")) << "saved before leaving for the page";
    ASSERT_FALSE(platform().openedUrls.empty());
    // ShareUrl with an empty text gives the link up to where the text begins. The escaped message
    // is then appended by hand: the space becomes %20 and the hash sign %23.
    EXPECT_EQ(
        platform().openedUrls.back(),
        itemMaterializer::ShareUrl(game().settings.sharePageUrl, "") + "UI_Tweet%20%23pitcrawler");
    EXPECT_TRUE(messages().empty());
    // The reward is already paid; only the message is late. It must be absent after 50 frames and
    // present after 65.
    step(50);
    EXPECT_TRUE(messages().empty());
    step(15);
    // The message names the base 200 stones, although the ring raised the payment to 400.
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_GetReward <sprite=12>40000 <sprite=13>200"});
}

// Unlike sharing, opening the store page pays no coins, yet it sets the same reviewed mark.
TEST_F(ItemEffects, ReviewOnlyOpensTheStorePage) {
    const int coinsBefore = coins();
    items().UseItem(give(fx::ReviewItem, 1));
    EXPECT_EQ(platform().openedUrls.back(), game().settings.storePageUrl);
    EXPECT_TRUE(SaveMgr::Inst()->IsReviewed());
    EXPECT_EQ(coins(), coinsBefore);
}

TEST(ShareText, EscapedForAUrlQuery) {
    EXPECT_EQ(itemMaterializer::EscapeDataString("a-b_c.d~e"), "a-b_c.d~e");
    EXPECT_EQ(itemMaterializer::EscapeDataString("I reached B12F! #pitcrawler"),
              "I%20reached%20B12F%21%20%23pitcrawler");
    // Escaping works on UTF-8 bytes, not characters, so each of the two Chinese characters becomes
    // three escapes.
    EXPECT_EQ(itemMaterializer::EscapeDataString("地下&=?"), "%E5%9C%B0%E4%B8%8B%26%3D%3F");
    // The three links cover each way to attach the text: a link that already ends in the parameter
    // gets only the text, one without a query gets a question mark first, and one with a query
    // gets an ampersand.
    EXPECT_EQ(itemMaterializer::ShareUrl("https://x.example/share?text=", "a b"),
              "https://x.example/share?text=a%20b");
    EXPECT_EQ(itemMaterializer::ShareUrl("https://x.example/share", "a"),
              "https://x.example/share?text=a");
    EXPECT_EQ(itemMaterializer::ShareUrl("https://x.example/s?via=delve", "a"),
              "https://x.example/s?via=delve&text=a");
}

}  // namespace
}  // namespace delve::testing
