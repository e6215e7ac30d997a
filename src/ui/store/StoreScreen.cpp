/*
 * Builds the store page and the action panel for a single entry, and registers both with the menu
 * manager. The builders only create, place and connect the controls; texts, prices and taps are
 * handled by StorePnl and StoreActionPnl. The action panel's controls hang directly on its root,
 * so their positions are worked out from the bottom of the box and its fixed height, and a change
 * to one height shifts the room left for the others.
 */
#include "ui/store/StoreScreen.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "ui/menu/MenuMgr.hpp"
#include "ui/store/StoreActionPnl.hpp"
#include "ui/store/StorePnl.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::TextAnchor;

constexpr float kActionHeight = 150.0f;
// Inset of a dialog's controls from the screen's sides: the box's margin and its padding.
constexpr float kDialogInset = kDialogMargin + kDialogPad;
// The row of the entry's icon and name at the top of the action panel.
constexpr float kHeadingHeight = 42.0f;

// Expects the button to have a child named "Text" with a Text component, as both lookups are
// dereferenced.
engine::Text& LabelOf(const engine::Button& button) {
    return *button.gameObject().FindChild("Text")->GetComponent<engine::Text>();
}

}  // namespace

StorePnl& BuildStorePnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    GameObject& page = BuildPage(scene, art, *screen.pages, "storePnl", "UI_MenuStore");
    auto& pnl = page.AddComponent<StorePnl>();
    GameObject& title = *page.FindChild("Title");
    engine::Text& level =
        kit::Caption(scene, "storeLvText", title, 11, TextAnchor::middleRight, {0, 4, 0, 0});
    level.color = engine::Color{1.0f, 0.85f, 0.35f, 1.0f};
    pnl.storeLvText = &level;

    GameObject& content = kit::ScrollList(scene, "List", page, {6, 6, kTitleHeight + 2, 6}, 2);
    // ScrollList returns the content object, and the scroll view itself is found on its parent.
    pnl.scroll = content.parent()->GetComponent<engine::ScrollRect>();
    pnl.itemBtns.itemBtnTemplate = ItemBtnTemplate(art);
    pnl.itemBtns.itemBtnContainer = &content;
    MenuMgr& menu = *screen.menu;
    // One panel fills two roles for the menu: the page it shows and hides, and the label that
    // takes the store level.
    menu.storePnl.set(&pnl);
    menu.storeLabel.set(&pnl);
    return pnl;
}

StoreActionPnl& BuildStoreActionPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    const Dialog d = BuildDialog(scene, art, *screen.dialogs, "storeActionPnl", kActionHeight);
    GameObject& root = *d.root;
    auto& pnl = root.AddComponent<StoreActionPnl>();

    engine::Button& close = kit::PressButton(scene, art, "closeBtn", root, "close");
    // Centre of the button, half its height below the box's top edge: with the box at 200 and a
    // touch height of 40 it is 200 + 150 - 20 = 330, so the button ends level with the top at 350.
    const float closeY = d.bottom + kActionHeight - kit::kTouchHeight / 2.0f;
    kit::Place(close.gameObject(), {1, 0}, {1, 0}, {-6.0f - kit::kTouchHeight / 2.0f, closeY},
               {kit::kTouchHeight, kit::kTouchHeight});
    pnl.closeBtn = &close;

    // The entry's icon and name head the box, the description wraps below them short of
    // the close button, above the coins line.
    const float top = d.bottom + kActionHeight;
    GameObject& icon = kit::Node(scene, "iconImg", root, {0, 0}, {0, 0},
                                 {kDialogInset + 16.0f, top - kHeadingHeight / 2.0f}, {32, 32});
    auto& iconImg = icon.AddComponent<engine::Image>();
    iconImg.preserveAspect = true;
    iconImg.raycastTarget = false;
    pnl.iconImg = &iconImg;
    // The icon is 32 wide from the inset, so starting at 40 leaves a gap of 8 before the name.
    const float nameLeft = kDialogInset + 40.0f;
    const float nameRight = kDialogInset + kit::kTouchHeight;
    // Anchored to both sides, so the width is given as what to take off and the centre moves by
    // half the difference. With 52 on the left and 48 on the right, a 300-wide screen gives a
    // width of 200 centred at 152, from 52 to 252.
    GameObject& name = kit::Node(scene, "nameText", root, {0, 0}, {1, 0},
                                 {(nameLeft - nameRight) / 2.0f, top - kHeadingHeight / 2.0f},
                                 {-nameLeft - nameRight, 24});
    auto& nameText = name.AddComponent<engine::Text>();
    nameText.fontSize = 12;
    nameText.alignment = TextAnchor::middleLeft;
    nameText.wrap = false;
    // A long name stays on one line and may shrink down to this size instead of wrapping into the
    // description.
    nameText.minFontSize = 12 * kit::kShrinkTo;
    nameText.color = kit::kTextColor;
    nameText.raycastTarget = false;
    pnl.nameText = &nameText;

    GameObject& des = scene.CreateObject("desText", &root);
    auto& desText = des.AddComponent<engine::Text>();
    desText.fontSize = 10;
    desText.wrap = true;
    desText.color = kit::kTextColor;
    desText.raycastTarget = false;
    // The 30 units above the touch height leave room for the coins line. The description gets what
    // remains of the 150 after the heading's 42: with a touch height of 40, that is 38.
    const float desBottom = d.bottom + kit::kTouchHeight + 30.0f;
    // Shifting left by half a touch height while narrowing by a whole one keeps the left edge at
    // the inset and frees a touch height on the right.
    kit::Place(des, {0, 0}, {1, 0}, {-kit::kTouchHeight / 2.0f, desBottom},
               {-2.0f * kDialogInset - kit::kTouchHeight,
                kActionHeight - kHeadingHeight - kit::kTouchHeight - 30.0f},
               {0.5f, 0});
    pnl.desText = &desText;

    GameObject& money = scene.CreateObject("moneyText", &root);
    auto& moneyText = money.AddComponent<engine::Text>();
    moneyText.fontSize = 11;
    moneyText.alignment = TextAnchor::middleRight;
    moneyText.color = kit::kDimColor;
    moneyText.raycastTarget = false;
    // Fits between its neighbours: it starts 4 above the buttons' top edge, which is at the touch
    // height plus 6, and ends 2 below the description.
    d.Place(money, 0.0f, 1.0f, kit::kTouchHeight + 10.0f, 18.0f);
    pnl.moneyText = &moneyText;

    // The captions stay empty here because StoreActionPnl::Awake writes them through buyOneText
    // and buyTenText.
    engine::Button& one = kit::TextButton(scene, art, "buyOneBtn", root, "", 11, "button_gold");
    d.Place(one.gameObject(), 0.0f, 0.5f, 6.0f, kit::kTouchHeight);
    pnl.buyOneBtn = &one;
    pnl.buyOneText = &LabelOf(one);
    engine::Button& ten = kit::TextButton(scene, art, "buyTenBtn", root, "", 11, "button_gold");
    d.Place(ten.gameObject(), 0.5f, 1.0f, 6.0f, kit::kTouchHeight);
    pnl.buyTenBtn = &ten;
    pnl.buyTenText = &LabelOf(ten);
    screen.menu->storeActionPnl.set(&pnl);
    return pnl;
}

}  // namespace delve
