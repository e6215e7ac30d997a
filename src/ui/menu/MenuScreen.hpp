#pragma once

#include <string>

#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace delve {

class ItemActionPnl;
class ItemPnl;
class MenuMgr;

// The menu side of the main screen, built into the field screen's menu layer. Each panel
// has its own builder that takes the layer it belongs in; a later panel adds its builder
// beside these and its reference to MenuMgr in the main-scene builder.
struct MenuScreen {
    engine::Ref<MenuMgr> menu;
    // The main pages open here, over the field and the log, under the status display.
    engine::Ref<engine::GameObject> pages;
    // The shortcut bar's band, above the footer.
    engine::Ref<engine::GameObject> bar;
    // Action panels and selection lists: over everything but the message box.
    engine::Ref<engine::GameObject> dialogs;
    // Kept free along the bottom edge for the banner advertisement.
    engine::Ref<engine::GameObject> bannerStrip;
};

// The layers, the footer ("footerBtn0".."footerBtn4", with the store level on button 2),
// the banner strip and the menu manager.
MenuScreen BuildMenuScreen(engine::Scene& scene, const kit::Art& art, engine::GameObject& layer);

// The box of a dialog keeps this far from the screen's sides, its controls this far
// inside it.
inline constexpr float kDialogMargin = 6.0f;
inline constexpr float kDialogPad = 6.0f;

// Height of a page's title row.
inline constexpr float kTitleHeight = 26.0f;

// A main page under `pages`, hidden: its frame and a title of the text `titleKey`; the
// page's controls go straight under it, below the title row.
engine::GameObject& BuildPage(engine::Scene& scene, const kit::Art& art, engine::GameObject& pages,
                              const std::string& name, const std::string& titleKey);

// A dialog: its object covers the whole screen, hidden; a backdrop keeps touches from what
// lies beneath and a frame marks the box that its controls go in. `Place` puts a control
// in the box, `y` up from the box's bottom edge, stretched between the fractions `from`
// and `to` of its width.
struct Dialog {
    engine::Ref<engine::GameObject> root;
    float bottom = 0.0f;
    float height = 0.0f;

    engine::GameObject& Place(engine::GameObject& obj, float from, float to, float y,
                              float height) const;
};
// A dialog of `height` at the bottom of the page area.
Dialog BuildDialog(engine::Scene& scene, const kit::Art& art, engine::GameObject& dialogs,
                   const std::string& name, float height);

// A list dialog filling the page area: a title of "UI_SelectItem", a "closeBtn" and a
// scrolling list; every selection list of items is one.
struct ChoiceDialog {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> closeBtn;
    // Where the list buttons go.
    engine::Ref<engine::GameObject> content;
};
ChoiceDialog BuildChoiceDialog(engine::Scene& scene, const kit::Art& art, MenuScreen& screen,
                               const std::string& name);

// The inventory page "itemPnl" with its list and count label "itemTotalText".
ItemPnl& BuildItemPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen);
// The item action panel "itemActionPnl" with "useBtn", "discardBtn", "scBtn", "closeBtn".
ItemActionPnl& BuildItemActionPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen);

}  // namespace delve
