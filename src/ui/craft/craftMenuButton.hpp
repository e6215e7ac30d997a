#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace delve {

// A plain item slot of the forge: the item's icon and name over a background, or a
// default text when empty. It empties itself whenever it is switched off.
class craftMenuButton : public engine::Component {
  public:
    ItemPtr item;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemName;
    // Shown while the slot is empty.
    engine::Ref<engine::Text> defaultText;
    // The slot's role in the forge: a material slot or the result slot.
    engine::Ref<engine::GameObject> MaterialButton;
    engine::Ref<engine::GameObject> ResultButton;
    engine::Ref<engine::Image> background;

    // Shows `i`: its icon, its name with " +" and the level when above 0, the background.
    void setButton(const ItemPtr& i);
    // Forgets the item; only the default text shows.
    void resetButton();
    // The icon becomes the item icon called `img`.
    void setImage(const std::string& img);
    void setName(const std::string& name);

  protected:
    void OnDisable() override;
};

}  // namespace delve
