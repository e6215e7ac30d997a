/*
 * Builds the equipment views and links them to their components and the menu. BuildEqpPnl runs the
 * steps in order: the slot row inside the existing inventory page, the ring slot chooser, the
 * selection list and the action panel. The row comes first because the chooser and the list are
 * stored in the EqpPnl it creates. That component walks its button lists once, in Awake, so they
 * must be filled before the inventory page is first shown.
 */
#include "ui/eqp/EqpScreen.hpp"

#include <array>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "ui/LangLabel.hpp"
#include "ui/ScreenLayout.hpp"
#include "ui/eqp/EqpActionPnl.hpp"
#include "ui/eqp/EqpBtn.hpp"
#include "ui/eqp/EqpPnl.hpp"
#include "ui/eqp/EqpSelPnl.hpp"
#include "ui/menu/ItemPnl.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::TextAnchor;

// The slot row: an icon over a name of up to three short lines.
constexpr float kSlotRowHeight = 66.0f;
// The icon sits 3 units below the cell's top and the name starts at 24 + 4 = 28. A cell is 66 less
// 2 + 2 of padding, 62 tall, so the name gets 62 - 28 - 1 = 33 units for its lines.
constexpr float kSlotIcon = 24.0f;
// Used for the row and the chooser alike, so that chooser button i has a matching slot button 2 +
// i.
constexpr int kAccSlots = 3;

void CellRow(GameObject& obj, float spacing) {
    auto& row = obj.AddComponent<engine::HorizontalLayoutGroup>();
    row.setPadding({2, 2, 2, 2});
    row.setSpacing(spacing);
    // The group sizes its children; the flexible width of 1 that each button gets makes them share
    // the spare width evenly.
    row.setChildControlWidth(true);
    row.setChildControlHeight(true);
}

engine::Text& Wrapped(engine::Text& text) {
    text.wrap = true;
    return text;
}

EqpBtn& SlotButton(engine::Scene& scene, const kit::Art& art, GameObject& row, int index) {
    engine::Button& button =
        kit::PressButton(scene, art, "eqpBtn" + std::to_string(index), row, "slot");
    GameObject& obj = button.gameObject();
    // Without this element the button would take no share of the row's spare width.
    obj.AddComponent<engine::LayoutElement>().setFlexibleWidth(1);
    auto& btn = obj.AddComponent<EqpBtn>();
    btn._button = &button;
    GameObject& icon = kit::Node(scene, "Icon", obj, {0.5f, 1}, {0.5f, 1}, {0, -3},
                                 {kSlotIcon, kSlotIcon}, {0.5f, 1});
    auto& iconImg = icon.AddComponent<engine::Image>();
    iconImg.preserveAspect = true;
    // The icon lies over the button and must not catch the tap meant for it.
    iconImg.raycastTarget = false;
    btn.iconImg = &iconImg;
    btn.nameText = &Wrapped(
        kit::Caption(scene, "Name", obj, 7, TextAnchor::upperCenter, {2, 2, kSlotIcon + 4, 1}));
    // Starts the slot without an icon. Its placeholder is not set yet, so the name is written
    // later, when EqpPnl::Awake assigns the placeholders and redraws.
    btn.InitBtn();
    return btn;
}

// Gives the top of the inventory list to the slot row.
void MakeRoomAboveList(ItemPnl& itemPnl, float height) {
    engine::ScrollRect* scroll = itemPnl.scroll.get();
    auto* rt =
        scroll != nullptr ? scroll->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Lowers the list's top edge and leaves its bottom where it is. The change adds to the present
    // offset, so a second call would take the height away again.
    if (rt != nullptr) rt->setOffsetMax(rt->offsetMax() - engine::Vec2{0, height});
}

// The panel is part of the inventory page, so it shows whenever the page does and wires
// itself the first time the page opens.
EqpPnl& BuildSlotRow(engine::Scene& scene, const kit::Art& art, ItemPnl& itemPnl) {
    GameObject& page = itemPnl.gameObject();
    // Hung from the page's top edge just below the title, 4 units in from either side.
    GameObject& row = kit::Node(scene, "eqpPnl", page, {0, 1}, {1, 1}, {0, -kTitleHeight},
                                {-8, kSlotRowHeight}, {0.5f, 1});
    kit::Skin(row, art, "panel_inset", engine::Color{0.8f, 0.78f, 0.9f, 0.95f});
    CellRow(row, 2);
    auto& pnl = row.AddComponent<EqpPnl>();
    // The order of creation is the numbering EqpPnl relies on: 0 weapon, 1 shield, 2 to 4 the
    // rings.
    for (int i = 0; i < 2 + kAccSlots; ++i)
        pnl.eqpBtnList.emplace_back(&SlotButton(scene, art, row, i));
    // The row's height plus a gap of 2, so the list starts 68 units lower.
    MakeRoomAboveList(itemPnl, kSlotRowHeight + 2);
    return pnl;
}

void BuildChooser(engine::Scene& scene, const kit::Art& art, MenuScreen& screen, EqpPnl& pnl) {
    // Above the shortcut bar, where the field shows once the pages have closed.
    constexpr float height = 22 + kit::kTouchHeight + 8;
    // A child of `pages` and not of the inventory page, so hiding the inventory does not hide the
    // chooser with it.
    GameObject& chooser = kit::Node(scene, "accRegisterPnl", *screen.pages, {0, 0}, {1, 0}, {0, 4},
                                    {-8, height}, {0.5f, 0});
    kit::Skin(chooser, art, "panel");
    GameObject& ask =
        kit::Node(scene, "Ask", chooser, {0, 1}, {1, 1}, {0, -3}, {-8, 20}, {0.5f, 1});
    kit::Skin(ask, art, "panel", engine::Color{1.0f, 0.9f, 0.6f, 1.0f});
    kit::Caption(scene, "AskText", ask, 9, TextAnchor::middleCenter)
        .gameObject()
        .AddComponent<LangLabel>("UI_SelectSlot");
    // The 4 extra units of height are the row's padding of 2 above and below, which leaves the
    // buttons the full kTouchHeight.
    GameObject& row = kit::Node(scene, "Row", chooser, {0, 0}, {1, 0}, {0, 2},
                                {-4, kit::kTouchHeight + 4}, {0.5f, 0});
    CellRow(row, 3);
    for (int i = 0; i < kAccSlots; ++i) {
        engine::Button& b = kit::TextButton(scene, art, "accRegisterBtn" + std::to_string(i), row,
                                            "", 9, "button_gold");
        b.gameObject().AddComponent<engine::LayoutElement>().setFlexibleWidth(1);
        // The button and its label go into two lists at the same position; both are read as ring
        // slot i.
        pnl.accRegisterBtnList.emplace_back(&b);
        auto* label = b.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        pnl.accRegisterTextList.emplace_back(&Wrapped(*label));
    }
    // Hidden until EqpPnl::ShowAccRegisterPnl asks for it; a tap on a choice hides it again.
    chooser.SetActive(false);
    pnl.accRegisterPnl = &chooser;
}

// A dialog's title row, `height` tall at its top, with the close button at its right end.
engine::Button& TitleWithClose(engine::Scene& scene, const kit::Art& art, const Dialog& d,
                               const std::string& titleKey) {
    GameObject& title = scene.CreateObject("Title", d.root.get());
    // The title row ends 4 units below the dialog's top edge.
    d.Place(title, 0.0f, 1.0f, d.height - kit::kTouchHeight - 4, kit::kTouchHeight);
    // An empty key leaves the row with just the close button, which is how the action panel uses
    // it.
    if (!titleKey.empty()) {
        kit::Caption(scene, "TitleText", title, 12, TextAnchor::middleLeft,
                     {4, kit::kTouchHeight, 0, 0})
            .gameObject()
            .AddComponent<LangLabel>(titleKey);
    }
    engine::Button& close = kit::PressButton(scene, art, "closeBtn", title, "close");
    // Anchored at the middle of the right end and moved left by half its width, so it ends flush
    // with the row. The title's right inset of kTouchHeight keeps the text clear of it.
    kit::Place(close.gameObject(), {1, 0.5f}, {1, 0.5f}, {-kit::kTouchHeight / 2.0f, 0},
               {kit::kTouchHeight, kit::kTouchHeight});
    return close;
}

EqpSelPnl& BuildSelList(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    const float height = layout::kPageTop - layout::kPageBottom - 8.0f;
    const Dialog d = BuildDialog(scene, art, *screen.dialogs, "eqpSelPnl", height);
    auto& pnl = d.root->AddComponent<EqpSelPnl>();
    pnl.closeBtn = &TitleWithClose(scene, art, d, "UI_SelectItem");
    GameObject& area = scene.CreateObject("ListArea", d.root.get());
    // Starts 6 above the bottom and ends at height - kTouchHeight - 8, 4 units below the title
    // row.
    d.Place(area, 0.0f, 1.0f, 6, height - kit::kTouchHeight - 14);
    GameObject& content = kit::ScrollList(scene, "List", area);
    pnl.itemBtns.itemBtnTemplate = ItemBtnTemplate(art);
    pnl.itemBtns.itemBtnContainer = &content;
    return pnl;
}

EqpActionPnl& BuildActionPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    constexpr float height = 130;
    const Dialog d = BuildDialog(scene, art, *screen.dialogs, "eqpActionPnl", height);
    GameObject& root = *d.root;
    auto& pnl = root.AddComponent<EqpActionPnl>();
    pnl.closeBtn = &TitleWithClose(scene, art, d, "");
    // The description runs from the top of the box, short of the close button, down to
    // the buttons.
    GameObject& des = scene.CreateObject("desText", &root);
    // Starts 4 units above the buttons, which end at kTouchHeight + 6, and ends 6 below the top of
    // the box.
    d.Place(des, 0.0f, 1.0f, kit::kTouchHeight + 10, height - kit::kTouchHeight - 16);
    auto* rt = des.GetComponent<engine::RectTransform>();
    // Pulls only the right edge in by the close button's width. It has to follow Place, which sets
    // the offsets this starts from.
    rt->setOffsetMax(rt->offsetMax() - engine::Vec2{kit::kTouchHeight, 0});
    auto& desText = des.AddComponent<engine::Text>();
    desText.fontSize = 10;
    desText.wrap = true;
    desText.color = kit::kTextColor;
    desText.raycastTarget = false;
    pnl.desText = &desText;

    engine::Button& eqp = kit::TextButton(scene, art, "eqpBtn", root, "", 11, "button_gold");
    d.Place(eqp.gameObject(), 0.0f, 0.5f, 6, kit::kTouchHeight);
    pnl.eqpBtn = &eqp;
    // The caption depends on the mode, so EqpActionPnl::Show writes it each time; the discard
    // button's is fixed and set once below.
    pnl.eqpText = eqp.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    engine::Button& discard = kit::TextButton(scene, art, "discardBtn", root, "", 11, "button_red");
    d.Place(discard.gameObject(), 0.5f, 1.0f, 6, kit::kTouchHeight);
    discard.gameObject().FindChild("Text")->AddComponent<LangLabel>("UI_Discard");
    pnl.discardBtn = &discard;
    return pnl;
}

}  // namespace

EqpPnl& BuildEqpPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen,
                    ItemPnl& itemPnl) {
    EqpPnl& pnl = BuildSlotRow(scene, art, itemPnl);
    BuildChooser(scene, art, screen, pnl);
    EqpSelPnl& list = BuildSelList(scene, art, screen);
    pnl.eqpSelPnl = &list;
    EqpActionPnl& action = BuildActionPnl(scene, art, screen);
    MenuMgr& menu = *screen.menu;
    menu.eqpPnl.set(&pnl);
    // The menu is given the list as a plain object, while the row and the action panel are
    // registered as components.
    menu.eqpSelPnl = &list.gameObject();
    menu.eqpActionPnl.set(&action);
    return pnl;
}

}  // namespace delve
