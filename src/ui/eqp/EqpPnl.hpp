#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/ItemPanels.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace delve {

class EqpBtn;
class EqpSelPnl;

// What the hero wears, above the inventory list: a slot button each for the weapon, the
// shield and the three rings, each opening the list to change it, and the chooser that
// asks which ring slot a ring from the inventory goes into. The equipment manager keeps
// the buttons true through IEqpPanel.
class EqpPnl : public engine::Component, public IEqpPanel, public ISlotChooser {
  public:
    // 0 weapon, 1 shield, 2 + i ring slot i: a worn piece's button is EquipFlg − 1.
    std::vector<engine::Ref<EqpBtn>> eqpBtnList;
    // The ring slot chooser, shown and hidden as a whole.
    engine::Ref<engine::GameObject> accRegisterPnl;
    // Its buttons, ring slot 0 first, and their labels.
    std::vector<engine::Ref<engine::Button>> accRegisterBtnList;
    std::vector<engine::Ref<engine::Text>> accRegisterTextList;
    // The list the slot buttons open.
    engine::Ref<EqpSelPnl> eqpSelPnl;

    void UpdatePnl() override;
    void SetEquip(const ItemPtr& item, int index) override;
    void RemoveEquip(const Item& item) override;
    // Closes the pages and asks which ring slot ItemMgr::crntItem goes into.
    void ShowAccRegisterPnl() override;
    [[nodiscard]] engine::GameObject* RegisterPnl() const override { return accRegisterPnl.get(); }

  protected:
    // The panel starts hidden with the inventory: it wires its buttons when first shown.
    void Awake() override;

  private:
    void onSlotTap(int index);
    void onChooserTap(int slot);
    [[nodiscard]] EqpBtn* slotBtn(int index) const;
};

}  // namespace delve
