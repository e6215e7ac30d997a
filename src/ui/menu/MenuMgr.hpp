#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "engine/scene/Ref.hpp"
#include "items/ItemPanels.hpp"
#include "items/PanelRef.hpp"
#include "ui/menu/ActionType.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace delve {

class ItemActionPnl;
class ItemPnl;

// The footer menu and the panels that hang off it: opens one main page at a time, opens
// the action panel of a tapped entry, and routes what the inventory and the store ask of
// the screen to the panels that show it. Panels not built yet are empty references.
class MenuMgr : public SingletonComponent<MenuMgr>, public IItemPanels, public IStorePanel {
  public:
    // Holds accRegisterPnl, the accessory slot chooser.
    PanelRef<ISlotChooser> eqpPnl;
    // Holds scRegisterPnl, the shortcut slot chooser.
    PanelRef<IShortcutBar> shortcutPnl;
    engine::Ref<ItemPnl> itemPnl;
    PanelRef<IMenuPage> storePnl;
    PanelRef<IMenuPage> craftPnl;
    PanelRef<IMenuPage> settingsPnl;
    engine::Ref<ItemActionPnl> itemActionPnl;
    PanelRef<IStoreActionPage> storeActionPnl;
    PanelRef<ICraftSelPage> craftMatPnl;
    PanelRef<IEqpActionPage> eqpActionPnl;
    // The selection lists, for reference; the menus never open or close them.
    engine::Ref<engine::GameObject> eqpSelPnl;
    engine::Ref<engine::GameObject> scSelPnl;
    // The footer buttons: 0 dungeon view, 1 inventory, 2 store, 3 forge, 4 settings.
    std::vector<engine::Ref<engine::Button>> footerBtnList;
    // The inventory's count label.
    engine::Ref<engine::Text> itemTotalText;
    // The store level label.
    engine::Ref<engine::Text> storeLvText;
    // The store page, which shows the same label on its title row.
    PanelRef<IStorePanel> storeLabel;

    // Footer button `index` was tapped: 0 back to the dungeon, 1..4 toggle a page.
    void showMenu(int index);
    // Hides the four main pages; action panels, lists and choosers stay as they are.
    void hideAllMenu() override;
    // Makes `item` the inventory's current item and opens its action panel.
    void showAction(const ItemPtr& item, ActionType actionType);
    // Closes the pages and shows the shortcut slot chooser.
    void ShowShortcutAction();
    // Closes the pages and shows the accessory slot chooser.
    void ShowAccEquipAction();
    // Hides both slot choosers.
    void CheckRegisterPnl();
    // Puts the current item on shortcut slot `slot` (1..5), says so, closes the pages.
    void RegisterItemToShortcut(int slot);
    // Opens the forge's selection list of bases, or of materials.
    void ShowBaseList(std::function<void(const ItemPtr&)> callback);
    void ShowMatList(std::function<void(const ItemPtr&)> callback);

    // The open main page: "itemPnl", "storePnl", "craftPnl", "settingsPnl", or "".
    [[nodiscard]] std::string OpenPanelName() const;

    // What the inventory asks of the screen.
    void Redraw() override;
    void SetItemTotalText(const std::string& text) override;
    void UpdateScBtns() override;
    void SetScBtn(int slot, const ItemPtr& item) override;
    void InitScBtn(int slot) override;
    // What the store asks of the screen.
    void SetStoreTotalText(const std::string& text) override;

  protected:
    void Start() override;

  private:
    // The main page behind footer button `index` (1..4), or nullptr.
    [[nodiscard]] IMenuPage* page(int index) const;
};

}  // namespace delve
