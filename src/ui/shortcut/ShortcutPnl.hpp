#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace delve {

class ShortcutBtn;
class ShortcutSelPnl;

// The shortcut bar: five slot buttons that use their entry with one tap (or, empty, open
// the choice list), and the slot chooser that puts the current item on a slot.
class ShortcutPnl : public engine::Component, public IShortcutBar {
  public:
    // The slot buttons, slot 1 first.
    std::vector<engine::Ref<ShortcutBtn>> scBtnList;
    // The slot chooser and its buttons, slot 1 first.
    engine::Ref<engine::GameObject> scRegisterPnl;
    std::vector<engine::Ref<engine::Button>> scRegisterBtnList;
    // The choice list of an empty slot.
    engine::Ref<ShortcutSelPnl> scSelPnl;

    void UpdateScBtns() override;
    void SetScBtn(int slot, const ItemPtr& item) override;
    void InitScBtn(int slot) override;
    [[nodiscard]] engine::GameObject* RegisterPnl() const override { return scRegisterPnl.get(); }

  protected:
    void Start() override;

  private:
    void onSlotTap(int index);
    [[nodiscard]] ShortcutBtn* slotBtn(int slot) const;
};

}  // namespace delve
