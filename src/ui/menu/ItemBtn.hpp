#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace delve {

// One button of an item list — the inventory, the store, the forge, the equipment and
// the shortcut choices all use it: the item's icon, its name, an extra line, and the
// worn and shortcut markers.
class ItemBtn : public engine::Component {
  public:
    // The tappable area.
    engine::Ref<engine::Button> _button;
    // Background (left as the template made it).
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameText;
    // The extra line (the price in the store).
    engine::Ref<engine::Text> infoText;
    // Shown when the item is worn.
    engine::Ref<engine::GameObject> eqpIcon;
    // Shown when the item sits on a shortcut slot.
    engine::Ref<engine::GameObject> scIcon;
    // The item shown; null for an empty button.
    ItemPtr crntItem;

    // An empty button: the empty icon, `placeholder` for a name, no markers.
    void InitBtn(const std::string& placeholder);
    // Shows `item` in its own colours; with `withEqpIcon` its worn and shortcut markers.
    void SetBtn(const ItemPtr& item, bool withEqpIcon);
    void HideBtn();
    // "Name[count]" for a usable item, "Name +lv" for one with a level, else the name.
    [[nodiscard]] std::string GetName() const;
    void RewriteName(const std::string& otherName);
    // Tints the icon black, a silhouette.
    void ChangeIconColor();
    void SetInfo(const std::string& info);
};

// The list button as a template: a full-width row at least one touch high. Copies are
// made switched off; the list that owns them shows them.
engine::Prefab ItemBtnTemplate(const kit::Art& art);

// A pool of list buttons under one container, grown on demand and never shrunk: button i
// shows entry i and is called "itemBtn" + i. Every list of items keeps one.
struct ItemBtnPool {
    engine::Prefab itemBtnTemplate;
    engine::Ref<engine::GameObject> itemBtnContainer;
    std::vector<engine::Ref<ItemBtn>> itemBtnList;
    // What a tap on a button does with its item.
    std::function<void(const ItemPtr&)> onTap;

    // Adds a button made from the template at the end of the container.
    ItemBtn& CreateBtn();
    // Shows exactly one button per entry of `list`, in order, and hides the rest.
    void SetItemList(const std::vector<ItemPtr>& list, bool withEqpIcon);
    void HideAll();
    // Buttons showing now.
    [[nodiscard]] int VisibleCount() const;
};

}  // namespace delve
