#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace delve {

// One slot of the equipment panel: the icon and name of what is worn there, or the
// slot's own placeholder when nothing is.
class EqpBtn : public engine::Component {
  public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameText;
    // The piece shown; null for an empty slot.
    ItemPtr crntItem;
    // What the name shows while the slot is empty ("Weapon", "Ring 2", …).
    std::string placeholder;

    // A piece has been put on here; null empties the slot.
    void SetBtn(const ItemPtr& item);
    // Empties the slot: no icon, the placeholder for a name.
    void InitBtn();
    // Redraws from crntItem, so a forged piece shows its new level.
    void UpdateBtn();
    // Shows or hides the icon.
    void ShowItem(bool isOn);
    // A piece is shown and some of it is left.
    [[nodiscard]] bool CanUse() const { return crntItem && crntItem->Num > 0; }
};

}  // namespace delve
