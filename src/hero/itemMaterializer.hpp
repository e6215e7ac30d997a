#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/time/Routine.hpp"
#include "hero/AdFront.hpp"
#include "items/Item.hpp"
#include "items/PanelRef.hpp"

namespace delve {

// What using an item does: heals, feeds, forges, strikes every enemy, launches projectiles,
// or hands out the advertisement, review and share rewards. Answers whether a piece is spent.
class itemMaterializer : public engine::Component {
  public:
    // Harmless effect of a wand of unknown kind.
    engine::Prefab wandFx;
    // Projectile templates; each carries a damageItemFx.
    engine::Prefab arrowFx;
    engine::Prefab wandFireFx;
    engine::Prefab wandThunderFx;
    engine::Prefab wandIceFx;
    // The share item's reward.
    int tweetRewardMoney = 40000;
    int tweetRewardStone = 200;
    // Shards cast by one ice wand.
    static constexpr int IceShards = 7;
    // Seconds of game time between the share page and its reward message.
    static constexpr float ShareMessageDelay = 2.0f;

    // The advertising front; none set means no advertisement is ever ready.
    PanelRef<IAdFront> AdMgr;

    // Applies `item`; NoStock at once when its count is 0 or below.
    ItemResult materializeToUtilize(const Item& item);
    // Forges the worn weapon by a drawn l..h levels; the power-up sound plays either way.
    bool readAtkUpBook(int l, int h);
    // Forges the worn shield by a drawn l..h levels.
    bool readDefUpBook(int l, int h);
    // Strikes every enemy with atkh × floor.
    void readDmgBook(int atkh, const std::string& name);
    // Launches the projectiles of a wand of kind `type`.
    void swingWand(int atkl, int atkh, int type, const std::string& name, const std::string& fx);
    // Launches one arrow.
    void shootArrow(int atkl, int atkh);
    // Asks for a rewarded advertisement paying by `size` and the best floor.
    bool showAd(int size);
    // Pays an advertisement reward and tells the player.
    void getAdReward(int coin, int stone);
    // Opens the store page and records the review.
    void jumpToReviewSite();
    // Pays the share reward, saves and opens the share page.
    void jumpToTweet();
    // Waits 2 seconds of game time, then shows the share reward message.
    engine::Routine reviewDone();

    // The share page address with the share text escaped for a URL query.
    [[nodiscard]] static std::string ShareUrl(const std::string& pageUrl, const std::string& text);
    // `text` escaped for a URL query (letters, digits and "-_.~" kept, the rest %XX).
    [[nodiscard]] static std::string EscapeDataString(const std::string& text);

  private:
    // Makes one projectile from `templ` at the hero's position + offset with its damage.
    engine::GameObject* launch(const engine::Prefab& templ, engine::Vec3 offset,
                               const std::string& fx, int atkl, int atkh, int kind);
    [[nodiscard]] engine::Vec3 heroPosition() const;

    // Answers for the advertising front while none is set.
    IAdFront noAds_;
};

}  // namespace delve
