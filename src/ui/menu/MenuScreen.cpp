/*
 * Creates the objects of the menu layer in code and hands the ones needed later to MenuMgr and the
 * panels. BuildMenuScreen runs first: it makes the manager and the bands, and BuildChoiceDialog
 * and the panel builders find their parent and the manager through the MenuScreen it returns.
 * BuildPage and BuildDialog hide their object before a panel component is added, so a panel's
 * fields are filled while it is inactive. A dialog's controls are children of its full-screen
 * root, not of the frame, so their positions are worked out from the box's numbers.
 */
#include "ui/menu/MenuScreen.hpp"

#include <array>

#include "engine/ui/Button.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "ui/LangLabel.hpp"
#include "ui/ScreenLayout.hpp"
#include "ui/menu/ItemActionPnl.hpp"
#include "ui/menu/ItemPnl.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::TextAnchor;

// A band across the whole width between two heights of the canvas.
GameObject& Band(engine::Scene& scene, const std::string& name, GameObject& parent, float bottom,
                 float top) {
    // Both anchors lie on the parent's bottom edge, so the size's x of 0 means the parent's full
    // width, and the pivot at the bottom makes `bottom` the band's lower edge.
    return kit::Node(scene, name, parent, {0, 0}, {1, 0}, {0, bottom}, {0, top - bottom},
                     {0.5f, 0});
}

engine::Text& LocalisedText(engine::Scene& scene, const std::string& name, GameObject& parent,
                            const std::string& key, float fontSize, TextAnchor align,
                            engine::Padding inset = {}) {
    engine::Text& text = kit::Caption(scene, name, parent, fontSize, align, inset);
    text.gameObject().AddComponent<LangLabel>(key);
    return text;
}

// Appends the buttons to menu.footerBtnList in the order of the two arrays, whose entries must
// stay paired. The list has to be empty on entry, because the store's button is picked from it
// afterwards by index 2.
void BuildFooter(engine::Scene& scene, const kit::Art& art, GameObject& layer, MenuMgr& menu) {
    GameObject& footer = Band(scene, "footerPnl", layer, layout::kBannerHeight, layout::kFooterTop);
    kit::Skin(footer, art, "panel", engine::Color{0.55f, 0.5f, 0.65f, 1.0f});
    auto& row = footer.AddComponent<engine::HorizontalLayoutGroup>();
    row.setPadding({3, 3, 2, 2});
    row.setSpacing(2);
    row.setChildControlWidth(true);
    row.setChildControlHeight(true);
    static constexpr std::array<const char*, 5> icons = {
        "footer_dungeon", "footer_item", "footer_store", "footer_craft", "footer_setting"};
    static constexpr std::array<const char*, 5> labels = {
        "UI_MenuDungeon", "UI_MenuItem", "UI_MenuStore", "UI_MenuCraft", "UI_MenuSettings"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::Button& button =
            kit::PressButton(scene, art, "footerBtn" + std::to_string(i), footer);
        GameObject& btn = button.gameObject();
        btn.AddComponent<engine::LayoutElement>().setFlexibleWidth(1);
        GameObject& icon = kit::Node(scene, "Image", btn, {0.5f, 1}, {0.5f, 1}, {0, -15}, {24, 24});
        auto& img = kit::Skin(icon, art, icons[i]);
        img.preserveAspect = true;
        img.raycastTarget = false;
        LocalisedText(scene, "Text", btn, labels[i], 8, TextAnchor::lowerCenter, {1, 1, 0, 3});
        menu.footerBtnList.emplace_back(&button);
    }
    // The store's level on its button's corner.
    GameObject& store = menu.footerBtnList[2]->gameObject();
    menu.storeLvText =
        &kit::Caption(scene, "storeLvText", store, 7, TextAnchor::upperRight, {0, 3, 2, 0});
    menu.storeLvText->color = engine::Color{1.0f, 0.85f, 0.35f, 1.0f};
}

}  // namespace

MenuScreen BuildMenuScreen(engine::Scene& scene, const kit::Art& art, GameObject& layer) {
    MenuScreen s;
    // The manager comes first: BuildFooter writes the buttons and the store label into it.
    auto& menu = scene.CreateObject("MenuMgr").AddComponent<MenuMgr>();
    s.menu = &menu;
    s.pages = &Band(scene, "Pages", layer, layout::kPageBottom, layout::kPageTop);
    s.bar = &Band(scene, "ShortcutBar", layer, layout::kFooterTop, layout::kShortcutTop);
    BuildFooter(scene, art, layer, menu);
    s.bannerStrip = &Band(scene, "bannerStrip", layer, 0, layout::kBannerHeight);
    s.dialogs = &kit::Fill(scene, "Dialogs", layer);
    return s;
}

GameObject& BuildPage(engine::Scene& scene, const kit::Art& art, GameObject& pages,
                      const std::string& name, const std::string& titleKey) {
    GameObject& page = kit::Fill(scene, name, pages, {2, 2, 2, 2});
    kit::Skin(page, art, "panel");
    // Hangs from the page's top edge, 2 down and 26 high, so it ends at 28; the -12 leaves 6 free
    // on each side.
    GameObject& title =
        kit::Node(scene, "Title", page, {0, 1}, {1, 1}, {0, -2}, {-12, kTitleHeight}, {0.5f, 1});
    LocalisedText(scene, "TitleText", title, titleKey, 12, TextAnchor::middleLeft, {4, 4, 0, 0});
    // Hidden before the caller adds a panel component, so that component's Awake waits for the
    // first showing, when its fields are filled.
    page.SetActive(false);
    return page;
}

// `obj` must be a child of the dialog's root, whose full width W the anchors refer to. A fraction
// f of the box lies at f·W + 12 − 24·f, so f = 0 gives 12 and f = 1 gives W − 12.
GameObject& Dialog::Place(GameObject& obj, float from, float to, float y, float h) const {
    // Fractions of the box's width, which is the screen's less the margins on both sides.
    const float inner = kDialogMargin + kDialogPad;
    // An inner edge gives up 3 units, an outer edge none, so neighbours stand 6 apart. With
    // thirds, the first control ends at W/3 + 1 (12 − 8 − 3) and the second starts at W/3 + 7 (12
    // − 8 + 3).
    const float left = inner - 2.0f * inner * from + (from > 0.0f ? 3.0f : 0.0f);
    const float right = inner - 2.0f * inner * to - (to < 1.0f ? 3.0f : 0.0f);
    // With the pivot in the middle, a stretched object takes the mean of its two offsets as
    // position and their difference as size: the middle third has 7 and −7, so 0 and −14.
    kit::Place(obj, {from, 0}, {to, 0}, {(left + right) / 2.0f, bottom + y}, {right - left, h},
               {0.5f, 0});
    return obj;
}

Dialog BuildDialog(engine::Scene& scene, const kit::Art& art, GameObject& dialogs,
                   const std::string& name, float height) {
    GameObject& root = kit::Fill(scene, name, dialogs);
    kit::Backdrop(scene, "Backdrop", root);
    Dialog d;
    d.root = &root;
    d.bottom = layout::kPageBottom + 4.0f;
    d.height = height;
    GameObject& frame = kit::Node(scene, "Frame", root, {0, 0}, {1, 0}, {0, d.bottom},
                                  {-2.0f * kDialogMargin, height}, {0.5f, 0});
    kit::Skin(frame, art, "panel");
    root.SetActive(false);
    return d;
}

ChoiceDialog BuildChoiceDialog(engine::Scene& scene, const kit::Art& art, MenuScreen& screen,
                               const std::string& name) {
    // The box starts 4 above the page area's bottom, so taking 8 off leaves 4 at the top too.
    const float height = layout::kPageTop - layout::kPageBottom - 8.0f;
    const Dialog d = BuildDialog(scene, art, *screen.dialogs, name, height);
    GameObject& root = *d.root;
    GameObject& title = scene.CreateObject("Title", &root);
    d.Place(title, 0.0f, 1.0f, height - kit::kTouchHeight - 4, kit::kTouchHeight);
    LocalisedText(scene, "TitleText", title, "UI_SelectItem", 12, TextAnchor::middleLeft,
                  {4, kit::kTouchHeight, 0, 0});
    engine::Button& close = kit::PressButton(scene, art, "closeBtn", title, "close");
    kit::Place(close.gameObject(), {1, 0.5f}, {1, 0.5f}, {-kit::kTouchHeight / 2.0f, 0},
               {kit::kTouchHeight, kit::kTouchHeight});
    GameObject& area = scene.CreateObject("ListArea", &root);
    // Reaches from 6 above the box's bottom up to height − kTouchHeight − 8, which is 4 below the
    // title.
    d.Place(area, 0.0f, 1.0f, 6, height - kit::kTouchHeight - 14);
    ChoiceDialog c;
    c.root = &root;
    c.closeBtn = &close;
    c.content = &kit::ScrollList(scene, "List", area);
    return c;
}

ItemPnl& BuildItemPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    GameObject& page = BuildPage(scene, art, *screen.pages, "itemPnl", "UI_MenuItem");
    auto& pnl = page.AddComponent<ItemPnl>();
    // "12 / 200" at the title's right end.
    GameObject& title = *page.FindChild("Title");
    // Two right-aligned labels share the title row: the limit ends 4 from the right, the count 36,
    // so the count grows leftwards as it gains digits and the limit stays put.
    engine::Text& limit =
        kit::Caption(scene, "itemLimitText", title, 10, TextAnchor::middleRight, {0, 4, 0, 0});
    limit.text = "/ 200";
    limit.color = kit::kDimColor;
    engine::Text& total =
        kit::Caption(scene, "itemTotalText", title, 11, TextAnchor::middleRight, {0, 36, 0, 0});
    total.text = "0";
    screen.menu->itemTotalText = &total;

    GameObject& content = kit::ScrollList(scene, "List", page, {6, 6, kTitleHeight + 2, 6}, 2);
    // ScrollList returns the content object; the ScrollRect is on its parent.
    pnl.scroll = content.parent()->GetComponent<engine::ScrollRect>();
    pnl.itemBtns.itemBtnTemplate = ItemBtnTemplate(art);
    pnl.itemBtns.itemBtnContainer = &content;
    screen.menu->itemPnl = &pnl;
    return pnl;
}

ItemActionPnl& BuildItemActionPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    constexpr float height = 140.0f;
    constexpr float inner = kDialogMargin + kDialogPad;
    const Dialog d = BuildDialog(scene, art, *screen.dialogs, "itemActionPnl", height);
    GameObject& root = *d.root;
    auto& pnl = root.AddComponent<ItemActionPnl>();
    // The box's upper edge in the root's coordinates. The fixed-size parts of the header are
    // placed from it directly, not by fractions through Place.
    const float top = d.bottom + height;

    // The item's icon and name head the box; the close button sits in its upper right
    // corner, the description below them.
    GameObject& icon = kit::Node(scene, "iconImg", root, {0, 0}, {0, 0},
                                 {inner + 16.0f, top - kDialogPad - 18.0f}, {32, 32});
    auto& iconImg = icon.AddComponent<engine::Image>();
    iconImg.preserveAspect = true;
    iconImg.raycastTarget = false;
    pnl.iconImg = &iconImg;
    // Runs from 52 (the icon's 12 to 44 and a gap of 8) to kTouchHeight + 12 short of the right
    // side, which is 6 before the close button. Position and size come from these two offsets as
    // in Place.
    GameObject& name =
        kit::Node(scene, "nameText", root, {0, 0}, {1, 0},
                  {(inner + 40.0f - inner - kit::kTouchHeight) / 2.0f, top - kDialogPad - 18.0f},
                  {-(inner + 40.0f) - (inner + kit::kTouchHeight), 24});
    auto& nameText = name.AddComponent<engine::Text>();
    nameText.fontSize = 12;
    nameText.alignment = TextAnchor::middleLeft;
    nameText.wrap = false;
    nameText.minFontSize = 12 * kit::kShrinkTo;
    nameText.color = kit::kTextColor;
    nameText.raycastTarget = false;
    pnl.nameText = &nameText;
    engine::Button& close = kit::PressButton(scene, art, "closeBtn", root, "close");
    kit::Place(close.gameObject(), {1, 0}, {1, 0},
               {-kDialogMargin - kit::kTouchHeight / 2.0f, top - kit::kTouchHeight / 2.0f},
               {kit::kTouchHeight, kit::kTouchHeight});
    pnl.closeBtn = &close;
    GameObject& des = scene.CreateObject("desText", &root);
    // Above the button row with a gap of 6. The 40 and the padding taken off the height put the
    // text's top 46 below the box's top, 6 under the icon, whose lower edge is at 40.
    const float desBottom = kDialogPad + kit::kTouchHeight + 6.0f;
    d.Place(des, 0.0f, 1.0f, desBottom, height - desBottom - kDialogPad - 40.0f);
    auto& desText = des.AddComponent<engine::Text>();
    desText.fontSize = 10;
    desText.wrap = true;
    desText.color = kit::kTextColor;
    desText.raycastTarget = false;
    pnl.desText = &desText;

    engine::Button& use = kit::TextButton(scene, art, "useBtn", root, "", 11, "button_gold");
    d.Place(use.gameObject(), 0.0f, 1.0f / 3.0f, kDialogPad, kit::kTouchHeight);
    pnl.useBtn = &use;
    // This caption gets no LangLabel, unlike the next two: the panel holds the text itself.
    pnl.useText = use.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    engine::Button& discard = kit::TextButton(scene, art, "discardBtn", root, "", 11, "button_red");
    d.Place(discard.gameObject(), 1.0f / 3.0f, 2.0f / 3.0f, kDialogPad, kit::kTouchHeight);
    discard.gameObject().FindChild("Text")->AddComponent<LangLabel>("UI_Discard");
    pnl.discardBtn = &discard;
    engine::Button& sc = kit::TextButton(scene, art, "scBtn", root, "", 10);
    d.Place(sc.gameObject(), 2.0f / 3.0f, 1.0f, kDialogPad, kit::kTouchHeight);
    sc.gameObject().FindChild("Text")->AddComponent<LangLabel>("UI_Shortcut");
    pnl.scBtn = &sc;
    screen.menu->itemActionPnl = &pnl;
    return pnl;
}

}  // namespace delve
