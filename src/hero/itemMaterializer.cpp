/*
 * Turns one use of an item into its effect. materializeToUtilize picks the branch by item type and
 * hands the item's numeric fields to a helper, which reads them in its own way: the attack range
 * is forge levels for one book and projectile damage for a wand. Projectile effects meet in
 * launch, while the advertisement and share rewards pay through the hero and game managers.
 * Managers are looked up at each use and a missing one skips its part of the effect.
 */
#include "hero/itemMaterializer.hpp"

#include <array>
#include <cstdio>

#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/damageItemFx.hpp"
#include "hero/heroController.hpp"
#include "items/ItemMessages.hpp"
#include "lang/Format.hpp"
#include "lang/SprMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/SaveMgr.hpp"

namespace delve {
namespace {

constexpr engine::Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr engine::Vec3 kRight{1.0f, 0.0f, 0.0f};

// The line is dropped when no battle manager exists.
void logLine(const std::string& line) {
    if (BattleMgr* battle = BattleMgr::Inst()) battle->setLogText(line);
}

// The reward message: the text, then the coin and crystal amounts after their icons.
std::string rewardText(int coin, int stone) {
    return getLang("UI_GetReward") + " <sprite=12>" + std::to_string(coin) + " <sprite=13>" +
           std::to_string(stone);
}

}  // namespace

// Leaves item.Num as it is; the caller learns from the result whether the use worked. Just the
// forge books and the advertisement can turn Success into a failure.
ItemResult itemMaterializer::materializeToUtilize(const Item& item) {
    if (item.Num <= 0) return ItemResult::NoStock;
    ItemResult result = ItemResult::Success;
    HeroMgr* hero = HeroMgr::Inst();
    switch (item.Type) {
        case ItemType::potion:
            if (hero != nullptr) hero->HealHp(item.Hp, true);
            break;
        case ItemType::food:
            if (hero != nullptr) hero->GiveFood(item.Food, false);
            break;
        case ItemType::book:
            // Exp tells the books apart: 1 forges the weapon, 2 the shield, and any other value
            // makes a damage book, which uses AtkHigh alone.
            if (item.Exp == 1) {
                if (!readAtkUpBook(item.AtkLow, item.AtkHigh))
                    result = ItemResult::WeaponBookFailed;
            } else if (item.Exp == 2) {
                if (!readDefUpBook(item.DefLow, item.DefHigh))
                    result = ItemResult::ShieldBookFailed;
            } else {
                readDmgBook(item.AtkHigh, item.Name);
            }
            break;
        case ItemType::wand:
            swingWand(item.AtkLow, item.AtkHigh, item.Exp, item.Name, item.Fx1);
            break;
        case ItemType::arrow:
            shootArrow(item.AtkLow, item.AtkHigh);
            break;
        case ItemType::ad:
            if (!showAd(item.Lv)) result = ItemResult::AdFailed;
            break;
        case ItemType::review:
            jumpToReviewSite();
            break;
        case ItemType::tweet:
            jumpToTweet();
            break;
        // These types have no effect of their own here, yet still answer Success.
        case ItemType::weapon:
        case ItemType::shield:
        case ItemType::ring:
        case ItemType::coin:
        case ItemType::stone:
            break;
    }
    // Reached after a failed book or advertisement as well; only the NoStock return skips it.
    if (hero != nullptr && hero->hero) hero->hero->DoStop();
    return result;
}

bool itemMaterializer::readAtkUpBook(int l, int h) {
    PlaySound(SoundType::powerUp, 1.0f);
    const int n = engine().random().Range(l, h);
    EqpMgr* eqp = EqpMgr::Inst();
    return eqp != nullptr && eqp->ForgeWeaponWithBook(n);
}

// As with the weapon book, the sound and the draw come first, so a missing equipment manager shows
// only in the false result.
bool itemMaterializer::readDefUpBook(int l, int h) {
    PlaySound(SoundType::powerUp, 1.0f);
    const int n = engine().random().Range(l, h);
    EqpMgr* eqp = EqpMgr::Inst();
    return eqp != nullptr && eqp->ForgeShieldWithBook(n);
}

void itemMaterializer::readDmgBook(int atkh, const std::string& name) {
    PlaySound(SoundType::book, 1.0f);
    logLine(FormatText(getLang("UI_ReadBook"), name));
    if (BattleMgr* battle = BattleMgr::Inst()) battle->damageAllEnemies(atkh);
}

// Falls back to the origin when there is no hero.
engine::Vec3 itemMaterializer::heroPosition() const {
    const HeroMgr* hero = HeroMgr::Inst();
    return hero != nullptr && hero->hero ? hero->hero->transform().position() : engine::Vec3{};
}

// Returns null only when the template is invalid, so callers that adjust the new object must test
// the result. A missing sprite renderer or damageItemFx is tolerated and just leaves that step
// out.
engine::GameObject* itemMaterializer::launch(const engine::Prefab& templ, engine::Vec3 offset,
                                             const std::string& fx, int atkl, int atkh, int kind) {
    if (!templ.valid()) {
        engine().log().Error("[itemMaterializer] No template for kind " + std::to_string(kind));
        return nullptr;
    }
    engine::GameObject& obj = templ.Instantiate(scene());
    obj.transform().setLocalRotation(0.0f);
    obj.transform().setPosition(heroPosition() + offset);
    // An empty name keeps the picture the template came with, as the arrow does.
    if (!fx.empty()) {
        auto* look = obj.GetComponentInChildren<engine::SpriteRenderer>(true);
        if (const SprMgr* sprites = SprMgr::Inst(); look != nullptr && sprites != nullptr) {
            look->setSprite(sprites->GetFxSpr(fx));
        }
    }
    // A negative kind marks an effect without damage; the fallback wand passes -1.
    if (kind >= 0) {
        if (auto* projectile = obj.GetComponent<damageItemFx>()) {
            projectile->setDamage(atkl, atkh, kind);
        }
    }
    return &obj;
}

void itemMaterializer::swingWand(int atkl, int atkh, int type, const std::string& name,
                                 const std::string& fx) {
    engine::Random& random = engine().random();
    switch (type) {
        case damageItemFx::KindFire:
            PlaySound(SoundType::fire, 1.0f);
            launch(wandFireFx, kUp * 0.2f, fx, atkl, atkh, damageItemFx::KindFire);
            break;
        case damageItemFx::KindThunder:
            PlaySound(SoundType::thunder, 1.0f);
            if (engine::GameObject* bolt = launch(wandThunderFx, kUp * 0.2f + kRight, fx, atkl,
                                                  atkh, damageItemFx::KindThunder)) {
                // Mirrors the bolt vertically about half of the time for variety; the
                // wandThunderFx3 picture keeps its orientation.
                if (fx != "wandThunderFx3") {
                    const float s = random.value() > 0.5f ? 1.0f : -1.0f;
                    bolt->transform().setLocalScale({1.0f, s, 1.0f});
                }
            }
            break;
        case damageItemFx::KindIce:
            PlaySound(SoundType::ice, 1.0f);
            // Every shard draws its own offset, 0.1 to 0.3 up and 0 to 0.3 to the right, so they
            // spread out. Each carries the full damage range, not a seventh of it.
            for (int i = 0; i < IceShards; ++i) {
                const float a = random.Range(0.1f, 0.3f);
                const float b = random.Range(0.0f, 0.3f);
                launch(wandIceFx, kUp * a + kRight * b, fx, atkl, atkh, damageItemFx::KindIce);
            }
            break;
        default:
            launch(wandFx, kUp * 0.2f, fx, 0, 0, -1);
            engine().log().Info("something is wrong in itemMaterializer swingWand method");
            break;
    }
    logLine(FormatText(getLang("UI_SwingWand"), name));
}

void itemMaterializer::shootArrow(int atkl, int atkh) {
    PlaySound(SoundType::arrow, 1.0f);
    const float up = engine().random().Range(0.1f, 0.3f);
    launch(arrowFx, kUp * up, "", atkl, atkh, damageItemFx::KindArrow);
}

// Coins grow with the best floor while crystals depend on size alone. With best floor 10, size 2
// pays 75 * 10 = 750 coins and 50 crystals; any size other than 2 or 3 pays 500 and 25. Without a
// game manager the floor counts as 0, and so do the coins.
bool itemMaterializer::showAd(int size) {
    const GameMgr* game = GameMgr::Inst();
    const int best = game != nullptr ? game->dataCommon.bestFloor : 0;
    int coin = 50 * best;
    int stone = 25;
    if (size == 2) {
        coin = 75 * best;
        stone = 50;
    } else if (size == 3) {
        coin = 100 * best;
        stone = 100;
    }
    // The front keeps the callback for as long as the advertisement runs, and this component may
    // be gone by then. The reference is therefore resolved when the reward arrives, and the
    // amounts are captured now, fixed at the moment of asking.
    const engine::Ref<itemMaterializer> self(this);
    auto reward = [self, coin, stone] {
        if (itemMaterializer* m = self.get()) m->getAdReward(coin, stone);
    };
    IAdFront* front = AdMgr.get();
    return (front != nullptr ? front : &noAds_)->ShowRewardAd(reward);
}

void itemMaterializer::getAdReward(int coin, int stone) {
    if (HeroMgr* hero = HeroMgr::Inst()) hero->giveCoin(coin);
    if (GameMgr* game = GameMgr::Inst()) game->addStone(stone);
    ShowMessageText(rewardText(coin, stone));
}

// The flag is saved even when no game manager was there to supply the page address.
void itemMaterializer::jumpToReviewSite() {
    if (const GameMgr* game = GameMgr::Inst()) {
        engine().platform().OpenURL(game->settings.storePageUrl);
    }
    if (SaveMgr* save = SaveMgr::Inst()) save->SaveReviewFlag();
}

// The reward is paid at once, without waiting to learn whether anything was shared. Paying and
// saving come before OpenURL because the player leaves the game there and it may not resume. The
// flag saved is the same one the review item sets.
void itemMaterializer::jumpToTweet() {
    if (HeroMgr* hero = HeroMgr::Inst()) hero->giveCoin(tweetRewardMoney);
    GameMgr* game = GameMgr::Inst();
    if (game != nullptr) game->addStone(tweetRewardStone);
    if (SaveMgr* save = SaveMgr::Inst()) save->SaveReviewFlag();
    if (game != nullptr) {
        game->saveData();
        engine().platform().OpenURL(
            ShareUrl(game->settings.sharePageUrl, getLang("UI_Tweet") + " #pitcrawler"));
    }
    engine::StartRoutine(*this, reviewDone());
}

// Only the message is delayed; the coins and crystals were already given in jumpToTweet.
engine::Routine itemMaterializer::reviewDone() {
    co_await engine::WaitForSeconds(ShareMessageDelay);
    ShowMessageText(rewardText(tweetRewardMoney, tweetRewardStone));
}

std::string itemMaterializer::ShareUrl(const std::string& pageUrl, const std::string& text) {
    std::string url = pageUrl;
    // The configured page names the text parameter itself; a bare page gets one.
    if (url.empty() || url.back() != '=') {
        url += url.find('?') == std::string::npos ? "?text=" : "&text=";
    }
    return url + EscapeDataString(text);
}

std::string itemMaterializer::EscapeDataString(const std::string& text) {
    std::string out;
    // Worst case: every byte turns into three characters.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Where char is signed, a byte above 127 would be negative and widen to a long run of F
        // digits in the %02X output. As unsigned char, byte 0xE9 gives "%E9"; multi-byte
        // characters are escaped byte by byte.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                                c == '~';
        if (unreserved) {
            out += ch;
        } else {
            // Room for the percent sign, two hex digits and the terminating null.
            std::array<char, 4> hex{};
            std::snprintf(hex.data(), hex.size(), "%%%02X", c);
            out += hex.data();
        }
    }
    return out;
}

}  // namespace delve
