/*
 * Shows the current store entry with its description and the player's coins, and buys one or ten
 * of it. The entry comes from ItemMgr::crntItem, which has to be set before Show, while the caller
 * supplies the description. Whatever comes of the purchase, the panel closes afterwards.
 */
#include "ui/store/StoreActionPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "lang/SprMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void StoreActionPnl::Awake() {
    SetLabel(buyOneText, getLang("UI_Buy"));
    // The size tag stands after the translated word, so just the " x 10" is smaller.
    SetLabel(buyTenText, getLang("UI_Buy") + "<size=80%> x 10");
    if (engine::Button* b = closeBtn.get()) b->onClick.AddListener([this] { Hide(); });
    if (engine::Button* b = buyOneBtn.get()) b->onClick.AddListener([this] { buy(1); });
    if (engine::Button* b = buyTenBtn.get()) b->onClick.AddListener([this] { buy(10); });
}

void StoreActionPnl::Show(const std::string& des, bool withTen) {
    SetLabel(desText, des);
    const ItemMgr* items = ItemMgr::Inst();
    const ItemPtr item = items != nullptr ? items->crntItem : nullptr;
    SetLabel(nameText, item ? item->GetNameWithLv() : "");
    if (engine::Image* icon = iconImg.get()) {
        const SprMgr* spr = SprMgr::Inst();
        icon->setSprite(item && spr != nullptr ? spr->GetIconSpr(item->Image) : engine::Sprite{});
    }
    if (engine::Button* b = buyTenBtn.get()) b->interactable = withTen;
    // Forgets the amount shown last, so showMoney writes the line afresh on opening even if the
    // coins have not changed.
    shownCoins_ = -1;
    showMoney();
    gameObject().SetActive(true);
}

void StoreActionPnl::Update() {
    showMoney();
}

void StoreActionPnl::showMoney() {
    const HeroMgr* hero = HeroMgr::Inst();
    // Update calls this every frame; comparing first means the text is rebuilt just when the
    // amount differs.
    if (hero == nullptr || hero->dataHero.heroCoin == shownCoins_) return;
    shownCoins_ = hero->dataHero.heroCoin;
    SetLabel(moneyText, "<sprite=12>" + std::to_string(shownCoins_));
}

void StoreActionPnl::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

bool StoreActionPnl::IsActive() const {
    return gameObject().activeSelf();
}

void StoreActionPnl::buy(int qty) {
    if (ItemMgr* items = ItemMgr::Inst()) items->BuyItem(qty);
    Hide();
}

}  // namespace delve
