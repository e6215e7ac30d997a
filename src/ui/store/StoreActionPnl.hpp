#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace delve {

// The action panel of a store entry: its description, buy one, buy ten, close. It buys
// ItemMgr::crntItem and closes after every attempt.
class StoreActionPnl : public engine::Component, public IStoreActionPage {
  public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> buyOneBtn;
    engine::Ref<engine::Button> buyTenBtn;
    engine::Ref<engine::Text> buyOneText;
    engine::Ref<engine::Text> buyTenText;
    engine::Ref<engine::Text> desText;
    // The icon and name of the entry on offer, heading the panel as they head the
    // inventory's action panel: the panel covers the list it was opened from.
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameText;
    // The coins the player holds, so he can tell what he can afford.
    engine::Ref<engine::Text> moneyText;

    // Writes the description under the current entry's icon and name, lets the buy-ten button be
    // tapped only `withTen`, shows.
    void Show(const std::string& des, bool withTen) override;
    void Hide();
    [[nodiscard]] bool IsActive() const;

  protected:
    // Wired when first shown: the panel starts hidden.
    void Awake() override;
    // The hero picks up coins while the panel is open; the coins line follows.
    void Update() override;

  private:
    void buy(int qty);
    void showMoney();

    int shownCoins_ = -1;
};

}  // namespace delve
