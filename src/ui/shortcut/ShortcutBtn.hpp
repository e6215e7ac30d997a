#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace delve {

// One slot of the shortcut bar: the icon, name and count of its entry, or the empty-slot
// picture. It keeps its entry at count 0, the count then in a muted colour.
class ShortcutBtn : public engine::Component {
  public:
    // The muted colour of a count of 0.
    static constexpr const char* kEmptyCountTag = "<#3978A8>";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameText;
    // The empty-slot picture.
    engine::Ref<engine::GameObject> scImg;
    // The entry shown; null when empty.
    ItemPtr crntItem;

    // An entry is set and has pieces left.
    [[nodiscard]] bool CanUse() const { return crntItem && crntItem->Num > 0; }

    // Shows `item`, or empty for null.
    void SetBtn(const ItemPtr& item);
    // Rewrites "Name[count]"; empty without an entry.
    void UpdateBtn();
    void InitBtn();
    // The icon and the name when `isOn`, the empty-slot picture when not.
    void ShowItem(bool isOn);
};

}  // namespace delve
