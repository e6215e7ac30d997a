#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace delve {

// The action panel of a usable item: its description, use, discard, put on a shortcut
// slot, close. It acts on ItemMgr::crntItem.
class ItemActionPnl : public engine::Component {
  public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> useBtn;
    engine::Ref<engine::Button> discardBtn;
    engine::Ref<engine::Button> scBtn;
    engine::Ref<engine::Text> desText;
    // The use button's label.
    engine::Ref<engine::Text> useText;
    // The icon and name of the item the panel acts on, heading it.
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameText;

    // Writes the description (headed by the current item's icon and name) and shows the
    // panel.
    void Show(const std::string& des);
    void Hide();
    [[nodiscard]] bool IsActive() const;

  protected:
    // The panel starts hidden: it wires its buttons when it is first shown, before any
    // of them can be tapped.
    void Awake() override;

  private:
    void onUse();
    void onDiscard();
    void onShortcut();
};

}  // namespace delve
