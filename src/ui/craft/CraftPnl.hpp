#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace delve {

class ItemBtn;

// The forge page: a base and a material chosen from the inventory, the preview of what
// crafting them gives and its cost in crystals, the craft and cancel buttons. An evolving
// preview hides its name and shows its icon as a silhouette.
class CraftPnl : public engine::Component, public IMenuPage {
  public:
    // The three slots.
    engine::Ref<ItemBtn> baseBtn;
    engine::Ref<ItemBtn> matBtn;
    engine::Ref<ItemBtn> resultBtn;
    engine::Ref<engine::Button> doCraftBtn;
    engine::Ref<engine::Button> cancelBtn;
    // The explanation line.
    engine::Ref<engine::Text> desText;
    // The cost in crystals.
    engine::Ref<engine::Text> costText;
    // The craft button's label.
    engine::Ref<engine::Text> doCraftText;
    // Captions of the three slots.
    engine::Ref<engine::Text> baseLabel;
    engine::Ref<engine::Text> matLabel;
    engine::Ref<engine::Text> resultLabel;
    // The chosen material (an inventory entry) or null.
    ItemPtr matItem;

    [[nodiscard]] bool IsActive() const override;
    // Starts empty and shows the page.
    void Show() override;
    // Hides the page when showing.
    void Hide() override;
    // Forgets the material and the preview, and the base too `withBaseItem`; the slots show
    // empty and the cost a grey 0.
    void Init(bool withBaseItem);
    // Shows the chosen base and material and, when both are chosen, the preview and its cost.
    void Redraw();
    // The chosen base, or null.
    [[nodiscard]] const ItemPtr& GetBaseItem() const { return baseItem; }

  protected:
    // Sets the captions and wires the taps; the page starts hidden.
    void Awake() override;

  private:
    void onBase();
    void onMat();
    void onCraft();

    ItemPtr baseItem;
    ItemPtr result;
};

}  // namespace delve
