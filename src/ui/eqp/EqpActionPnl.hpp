#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace delve {

// The action panel of a piece of equipment tapped in the inventory: its description, put
// it on or take it off, discard it, close. It acts on ItemMgr::crntItem.
class EqpActionPnl : public engine::Component, public IEqpActionPage {
  public:
    engine::Ref<engine::Button> closeBtn;
    // Puts the piece on or takes it off, as the mode says.
    engine::Ref<engine::Button> eqpBtn;
    engine::Ref<engine::Button> discardBtn;
    engine::Ref<engine::Text> desText;
    // The caption of eqpBtn.
    engine::Ref<engine::Text> eqpText;

    // Writes the description, captions eqpBtn for `mode` and shows the panel.
    void Show(const std::string& des, EqpMode mode) override;
    void Hide();
    [[nodiscard]] bool IsActive() const;

  protected:
    // Wired when first shown: the panel starts hidden.
    void Awake() override;

  private:
    void onEqp();
    void onDiscard();

    EqpMode mode = EqpMode::Equip;
};

}  // namespace delve
