/*
 * Builds the forge's two views as scene objects and links their parts to the components that run
 * them. BuildCraftPnl stacks the page's rows with Row and Slot, storing each part in CraftPnl as
 * it is made, and ends by registering the page with the menu. BuildCraftMatPnl does the same for
 * the selection dialog, which keeps a reference to the page, so the page has to be built first.
 * Both dereference the screen's menu, and the page builder its `pages`, so these must be set
 * beforehand.
 */
#include "ui/craft/CraftScreen.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/LangLabel.hpp"
#include "ui/ScreenLayout.hpp"
#include "ui/craft/CraftMatPnl.hpp"
#include "ui/craft/CraftPnl.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

constexpr float kPad = 6.0f;
constexpr float kGap = 3.0f;
// Rows of the page, up from its bottom edge: the buttons, the cost, the result, the base
// and the material side by side, and the explanation under the title.
constexpr float kButtonsY = kPad;
// Each row starts where the one below ends plus kGap. With T for kTouchHeight, the cost starts at
// 6 + T + 3 = T + 9, the result at T + 30, the inputs at 2T + 33 and the explanation at 3T + 36.
constexpr float kCostY = kButtonsY + kit::kTouchHeight + kGap;
constexpr float kCostHeight = 18.0f;
constexpr float kResultY = kCostY + kCostHeight + kGap;
constexpr float kInputsY = kResultY + kit::kTouchHeight + kGap;
constexpr float kDesY = kInputsY + kit::kTouchHeight + kGap;

// Places `obj` across the fractions `from`..`to` of the page's width, `y` up from its
// bottom edge.
void Row(GameObject& obj, float from, float to, float y, float height) {
    // An edge on the page's border gets the full kPad, an inner one half of kGap, so two
    // neighbours together leave one gap. For 0..0.5 the insets are 6 and 1.5: the row is 7.5
    // narrower than its fraction and its centre moves 2.25 to the right. The right half mirrors
    // this.
    const float left = from > 0.0f ? kGap / 2.0f : kPad;
    const float right = to < 1.0f ? kGap / 2.0f : kPad;
    kit::Place(obj, {from, 0}, {to, 0}, {(left - right) / 2.0f, y}, {-(left + right), height},
               {0.5f, 0});
}

// A fixed slot made from the list button's template; its name runs to its right edge
// since a slot has no price line, and a small caption names its role in a corner.
ItemBtn& Slot(engine::Scene& scene, const kit::Art& art, GameObject& page, const std::string& name,
              engine::Ref<engine::Text>& caption) {
    // Each slot is its own copy of the template, so the changes below leave the inventory's list
    // buttons as they are.
    GameObject& obj = ItemBtnTemplate(art).Instantiate(scene, &page);
    obj.name = name;
    auto* btn = obj.GetComponent<ItemBtn>();
    if (engine::Text* label = btn->nameText.get()) {
        label->fontSize = 10;
        label->wrap = true;
        // Stretched over the button, this leaves 48 units free on the left and 2 on the right, 11
        // at the top for the role caption and 3 at the bottom.
        kit::Place(label->gameObject(), {0, 0}, {1, 1}, {23, -4}, {-50, -14});
    }
    engine::Text& role =
        kit::Caption(scene, "Caption", obj, 8, TextAnchor::upperRight, {0, 5, 2, 0});
    role.color = kit::kDimColor;
    caption = &role;
    // Switched on last, when the name and the caption are in place.
    obj.SetActive(true);
    return *btn;
}

}  // namespace

CraftPnl& BuildCraftPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    GameObject& page = BuildPage(scene, art, *screen.pages, "craftPnl", "UI_MenuCraft");
    auto& pnl = page.AddComponent<CraftPnl>();

    GameObject& des = scene.CreateObject("desText", &page);
    auto& desText = des.AddComponent<engine::Text>();
    desText.fontSize = 8.5f;
    desText.wrap = true;
    desText.color = kit::kDimColor;
    desText.raycastTarget = false;
    // The explanation takes the height the fixed rows leave: from kDesY up to 2 units below the
    // title. A taller row below shrinks it by the same amount.
    const float pageHeight = layout::kPageTop - layout::kPageBottom - 4.0f;
    Row(des, 0.0f, 1.0f, kDesY, pageHeight - kTitleHeight - 2.0f - kDesY);
    pnl.desText = &desText;

    ItemBtn& base = Slot(scene, art, page, "baseBtn", pnl.baseLabel);
    Row(base.gameObject(), 0.0f, 0.5f, kInputsY, kit::kTouchHeight);
    pnl.baseBtn = &base;
    ItemBtn& mat = Slot(scene, art, page, "matBtn", pnl.matLabel);
    Row(mat.gameObject(), 0.5f, 1.0f, kInputsY, kit::kTouchHeight);
    pnl.matBtn = &mat;
    ItemBtn& result = Slot(scene, art, page, "resultBtn", pnl.resultLabel);
    Row(result.gameObject(), 0.0f, 1.0f, kResultY, kit::kTouchHeight);
    // The preview is only looked at.
    if (engine::Button* b = result._button.get()) b->interactable = false;
    pnl.resultBtn = &result;

    GameObject& cost = scene.CreateObject("Cost", &page);
    Row(cost, 0.0f, 1.0f, kCostY, kCostHeight);
    // The sprite and the number share the row, both right-aligned. The sprite ends 40 units from
    // the edge and the number 4, which leaves the number 36 units before it runs into the sprite.
    engine::Text& costLabel =
        kit::Caption(scene, "costLabel", cost, 10, TextAnchor::middleRight, {0, 40, 0, 0});
    costLabel.text = "<sprite=13>";
    pnl.costText =
        &kit::Caption(scene, "costText", cost, 11, TextAnchor::middleRight, {0, 4, 0, 0});

    // Made without a caption, since CraftPnl holds the label as doCraftText; the cancel button's
    // caption is fixed and comes from a LangLabel instead.
    engine::Button& craft = kit::TextButton(scene, art, "doCraftBtn", page, "", 12, "button_gold");
    Row(craft.gameObject(), 0.0f, 0.6f, kButtonsY, kit::kTouchHeight);
    pnl.doCraftBtn = &craft;
    pnl.doCraftText = craft.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    engine::Button& cancel = kit::TextButton(scene, art, "cancelBtn", page, "", 11, "button_red");
    Row(cancel.gameObject(), 0.6f, 1.0f, kButtonsY, kit::kTouchHeight);
    cancel.gameObject().FindChild("Text")->AddComponent<LangLabel>("UI_Cancel");
    pnl.cancelBtn = &cancel;

    // Registered once every reference above is filled, so the menu gets a complete page.
    screen.menu->craftPnl.set(&pnl);
    return pnl;
}

CraftMatPnl& BuildCraftMatPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen,
                              CraftPnl& forge) {
    const ChoiceDialog c = BuildChoiceDialog(scene, art, screen, "craftMatPnl");
    auto& pnl = c.root->AddComponent<CraftMatPnl>();
    pnl.closeBtn = c.closeBtn;
    pnl.itemBtns.itemBtnTemplate = ItemBtnTemplate(art);
    pnl.itemBtns.itemBtnContainer = c.content;
    // The list holds on to the page it serves, which is why `forge` is a parameter.
    pnl.craftPnl = &forge;
    screen.menu->craftMatPnl.set(&pnl);
    return pnl;
}

}  // namespace delve
