/*
 * Builds the shortcut bar, the slot chooser lying over it and the choice list, then hands them to
 * the menu manager. Slots and chooser buttons are appended to ShortcutPnl in index order, and that
 * order alone decides which slot a tap means. The panel's Start binds the taps later from these
 * vectors, so the builder itself attaches no listeners to the slots. The bar and the chooser share
 * one row layout, which keeps their cells lined up.
 */
#include "ui/shortcut/ShortcutScreen.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/LangLabel.hpp"
#include "ui/ScreenLayout.hpp"
#include "ui/menu/MenuMgr.hpp"
#include "ui/shortcut/ShortcutBtn.hpp"
#include "ui/shortcut/ShortcutPnl.hpp"
#include "ui/shortcut/ShortcutSelPnl.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::TextAnchor;

// Five equal cells across `obj`, one touch high.
void SlotRow(GameObject& obj) {
    // Used for both the bar and the chooser's row: a change to padding or spacing here moves the
    // two together, so a chooser button stays over the slot it stands for.
    auto& row = obj.AddComponent<engine::HorizontalLayoutGroup>();
    row.setPadding({3, 3, 2, 2});
    row.setSpacing(2);
    row.setChildControlWidth(true);
    row.setChildControlHeight(true);
}

ShortcutBtn& ShortcutSlotButton(engine::Scene& scene, const kit::Art& art, GameObject& row,
                                int index) {
    engine::Button& button =
        kit::PressButton(scene, art, "scBtn" + std::to_string(index), row, "slot");
    GameObject& obj = button.gameObject();
    // The layout group shares out the row by flexible width, so the same weight of 1 on every slot
    // makes them equally wide.
    obj.AddComponent<engine::LayoutElement>().setFlexibleWidth(1);
    auto& btn = obj.AddComponent<ShortcutBtn>();
    btn._button = &button;
    GameObject& empty = kit::Fill(scene, "scImg", obj, {8, 8, 8, 8});
    auto& emptyImg = kit::Skin(empty, art, "empty_slot");
    emptyImg.preserveAspect = true;
    // The pictures are no touch targets, so a tap on them is left to the slot button.
    emptyImg.raycastTarget = false;
    btn.scImg = &empty;
    GameObject& icon = kit::Node(scene, "iconImg", obj, {0.5f, 1}, {0.5f, 1}, {0, -15}, {24, 24});
    auto& iconImg = icon.AddComponent<engine::Image>();
    iconImg.preserveAspect = true;
    iconImg.raycastTarget = false;
    btn.iconImg = &iconImg;
    btn.nameText = &kit::Caption(scene, "nameText", obj, 7, TextAnchor::lowerCenter, {1, 1, 0, 3});
    // Puts the slot on its empty face from the start; otherwise the icon, without a sprite yet,
    // and the empty-slot picture would both be active until the first SetBtn.
    btn.ShowItem(false);
    return btn;
}

void BuildChooser(engine::Scene& scene, const kit::Art& art, GameObject& band, ShortcutPnl& pnl) {
    // Over the bar, slot for slot, with its question above.
    GameObject& chooser = kit::Fill(scene, "scRegisterPnl", band, {0, 0, -20, 0});
    // The negative top inset lets the chooser reach 20 units above the band, and this strip, hung
    // from its top edge, is 20 high, so the question fills just that extra space.
    GameObject& ask = kit::Node(scene, "Ask", chooser, {0, 1}, {1, 1}, {0, 0}, {-8, 20}, {0.5f, 1});
    kit::Skin(ask, art, "panel", engine::Color{1.0f, 0.9f, 0.6f, 1.0f});
    kit::Caption(scene, "AskText", ask, 9, TextAnchor::middleCenter)
        .gameObject()
        .AddComponent<LangLabel>("UI_SelectSlot");
    GameObject& row = kit::Node(scene, "Row", chooser, {0, 0}, {1, 0}, {0, 0},
                                {0, layout::kShortcutTop - layout::kFooterTop}, {0.5f, 0});
    SlotRow(row);
    for (int i = 0; i < 5; ++i) {
        // See-through, so the player sees what each slot holds now; the slot's number sits
        // in its corner.
        engine::Button& b =
            kit::PressButton(scene, art, "scRegisterBtn" + std::to_string(i), row, "button_gold");
        b.gameObject().GetComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0.55f};
        b.gameObject().AddComponent<engine::LayoutElement>().setFlexibleWidth(1);
        engine::Text& number =
            kit::Caption(scene, "Text", b.gameObject(), 12, TextAnchor::upperLeft, {4, 0, 2, 0});
        // The player reads slots from 1: button index 0 shows "1" and registers to slot 1.
        number.text = std::to_string(i + 1);
        pnl.scRegisterBtnList.emplace_back(&b);
    }
    chooser.SetActive(false);
    pnl.scRegisterPnl = &chooser;
}

ShortcutSelPnl& BuildChoiceList(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    const ChoiceDialog c = BuildChoiceDialog(scene, art, screen, "scSelPnl");
    auto& pnl = c.root->AddComponent<ShortcutSelPnl>();
    pnl.closeBtn = c.closeBtn;
    pnl.itemBtns.itemBtnTemplate = ItemBtnTemplate(art);
    pnl.itemBtns.itemBtnContainer = c.content;
    return pnl;
}

}  // namespace

ShortcutPnl& BuildShortcutPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    // The bar band and the menu manager must already be set in `screen`, as both are dereferenced
    // here.
    GameObject& band = *screen.bar;
    GameObject& bar = kit::Fill(scene, "shortcutPnl", band);
    kit::Skin(bar, art, "panel_inset", engine::Color{0.8f, 0.78f, 0.9f, 0.95f});
    SlotRow(bar);
    auto& pnl = bar.AddComponent<ShortcutPnl>();
    for (int i = 0; i < 5; ++i)
        pnl.scBtnList.emplace_back(&ShortcutSlotButton(scene, art, bar, i));
    // Comes after the bar under the same parent, so that as a later sibling the chooser lies over
    // the slots.
    BuildChooser(scene, art, band, pnl);
    ShortcutSelPnl& list = BuildChoiceList(scene, art, screen);
    pnl.scSelPnl = &list;
    MenuMgr& menu = *screen.menu;
    menu.shortcutPnl.set(&pnl);
    menu.scSelPnl = &list.gameObject();
    return pnl;
}

}  // namespace delve
