/*
 * Draws item rows and recycles them for lists of changing length. ItemBtnTemplate builds the row
 * once as a prefab, ItemBtnPool makes copies of it as a list grows, and SetBtn fills a copy with
 * an entry and switches it on. Taps go from the row's button through the pool to onTap, with the
 * item the row holds at that moment. Rows are hidden rather than destroyed, so a row may show
 * different items over its life.
 */
#include "ui/menu/ItemBtn.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "lang/SprMgr.hpp"
#include "ui/BtnAnim.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

// Where the name runs: past the icon, up to the row's end or to the extra line.
constexpr float kNameLeft = 46.0f;
constexpr float kNameRight = 8.0f;
constexpr float kNameRightWithInfo = 72.0f;

// Touches the object only when its state really changes; an empty reference is skipped.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get(); o != nullptr && o->activeSelf() != on) o->SetActive(on);
}

void SetIcon(const engine::Ref<engine::Image>& icon, const engine::Sprite& sprite,
             engine::Color tint) {
    if (engine::Image* img = icon.get()) {
        img->setSprite(sprite);
        img->color = tint;
    }
}

// Without a sprite manager a default sprite stands in.
engine::Sprite EmptySprite() {
    const SprMgr* spr = SprMgr::Inst();
    return spr != nullptr ? spr->emptySpr : engine::Sprite{};
}

}  // namespace

// Leaves the row's visibility and its extra line alone; SetBtn switches the row on itself.
void ItemBtn::InitBtn(const std::string& placeholder) {
    crntItem.reset();
    SetIcon(iconImg, EmptySprite(), engine::Color::white());
    SetLabel(nameText, placeholder);
    Show(eqpIcon, false);
    Show(scIcon, false);
}

void ItemBtn::SetBtn(const ItemPtr& item, bool withEqpIcon) {
    crntItem = item;
    // A null item still gives a visible row, only an empty one.
    if (!item) {
        InitBtn("");
    } else {
        const SprMgr* spr = SprMgr::Inst();
        // The white tint also undoes the black left by ChangeIconColor when the row is reused.
        SetIcon(iconImg, spr != nullptr ? spr->GetIconSpr(item->Image) : engine::Sprite{},
                engine::Color::white());
        SetLabel(nameText, GetName());
        Show(eqpIcon, withEqpIcon && item->EquipFlg > 0);
        Show(scIcon, withEqpIcon && item->ShortcutFlg > 0);
    }
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void ItemBtn::HideBtn() {
    // crntItem stays set on a hidden row until the next SetBtn or InitBtn.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

std::string ItemBtn::GetName() const {
    if (!crntItem) return "";
    const Item& item = *crntItem;
    // The count wins over the level: a MenuType 1 item "Potion" with Num 3 reads "Potion[3]" even
    // if it has a level. Otherwise "Sword" with Lv 2 reads "Sword +2", and with Lv 0 just "Sword".
    if (item.MenuType == 1) return item.Name + "[" + std::to_string(item.Num) + "]";
    if (item.Lv > 0) return item.Name + " +" + std::to_string(item.Lv);
    return item.Name;
}

void ItemBtn::RewriteName(const std::string& otherName) {
    SetLabel(nameText, otherName);
}

void ItemBtn::ChangeIconColor() {
    // Alpha stays 1, so the sprite's shape remains visible in solid black.
    if (engine::Image* img = iconImg.get()) img->color = engine::Color{0, 0, 0, 1};
}

void ItemBtn::SetInfo(const std::string& info) {
    SetLabel(infoText, info);
    // The name gives way to an extra line and takes the whole row without one.
    if (engine::Text* name = nameText.get()) {
        const float right = info.empty() ? kNameRight : kNameRightWithInfo;
        // The anchors stretch over the row, so the size is a negative inset and the offset
        // recentres the uneven margins. With info the offset is (46 - 72) / 2 = -13 and the width
        // shrinks by 118: in a row 300 wide the name runs from 46 to 228. Without info it is 19
        // and 54, and the name runs from 46 to 292.
        kit::Place(name->gameObject(), {0, 0}, {1, 1}, {(kNameLeft - right) / 2.0f, 0},
                   {-(kNameLeft + right), -8});
    }
}

engine::Prefab ItemBtnTemplate(const kit::Art& art) {
    return engine::Prefab(
        "itemBtn",
        [art](engine::GameObject& obj) {
            engine::Scene& scene = obj.scene();
            kit::Place(obj, {0, 1}, {1, 1}, {0, 0}, {0, kit::kTouchHeight});
            auto& row = obj.AddComponent<engine::LayoutElement>();
            row.setPreferredHeight(kit::kTouchHeight);
            row.setMinHeight(kit::kTouchHeight);
            auto& btn = obj.AddComponent<ItemBtn>();
            btn.bgImg = &kit::Skin(obj, art, "slot");
            btn._button = &obj.AddComponent<engine::Button>();
            obj.AddComponent<BtnAnim>().duration = 0.1f;

            engine::GameObject& icon =
                kit::Node(scene, "iconImg", obj, {0, 0.5f}, {0, 0.5f}, {24, 0}, {32, 32});
            auto& iconImg = icon.AddComponent<engine::Image>();
            iconImg.preserveAspect = true;
            // The icon takes no taps, leaving them to the row's button.
            iconImg.raycastTarget = false;
            btn.iconImg = &iconImg;
            btn.nameText = &kit::Caption(scene, "nameText", obj, 11, engine::TextAnchor::middleLeft,
                                         {kNameLeft, kNameRight, 4, 4});
            btn.infoText = &kit::Caption(scene, "infoText", obj, 10,
                                         engine::TextAnchor::middleRight, {0, 8, 4, 4});
            btn.infoText->color = kit::kDimColor;
            // The markers sit on the icon's corners, where they never cover the name.
            auto marker = [&](const std::string& name, const std::string& sprite, float x,
                              float y) -> engine::GameObject& {
                // Equal anchor corners pin the marker to one point of the icon: (0, 1) is its top
                // left, (1, 1) its top right.
                engine::GameObject& m =
                    kit::Node(scene, name, icon, {x, y}, {x, y}, {0, 0}, {12, 12});
                kit::Skin(m, art, sprite).raycastTarget = false;
                // Off until SetBtn finds the matching flag above 0.
                m.SetActive(false);
                return m;
            };
            btn.eqpIcon = &marker("eqpIcon", "mark_equip", 0.0f, 1.0f);
            btn.scIcon = &marker("scIcon", "mark_shortcut", 1.0f, 1.0f);
        },
        false);
}

// The container must be set, since it is used unchecked here; SetItemList tests it first.
ItemBtn& ItemBtnPool::CreateBtn() {
    engine::GameObject* container = itemBtnContainer.get();
    engine::GameObject& obj = itemBtnTemplate.Instantiate(container->scene(), container);
    // Named before it is added, so the number equals its index: the first is "itemBtn0".
    obj.name = "itemBtn" + std::to_string(itemBtnList.size());
    auto* btn = obj.GetComponent<ItemBtn>();
    itemBtnList.emplace_back(btn);
    if (engine::Button* b = btn->_button.get()) {
        engine::Ref<ItemBtn> self(btn);
        // The listener holds the pool's address, so the pool must not move while its buttons live;
        // the owning panels shown here forbid copying. The item is read at the tap, not captured,
        // because the row may have been refilled since.
        b->onClick.AddListener([this, self] {
            if (ItemBtn* me = self.get(); me != nullptr && onTap) onTap(me->crntItem);
        });
    }
    return *btn;
}

void ItemBtnPool::SetItemList(const std::vector<ItemPtr>& list, bool withEqpIcon) {
    if (!itemBtnContainer) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Grows one row at a time: with 3 rows and 5 entries it adds "itemBtn3" and "itemBtn4".
        if (itemBtnList.size() < i + 1) CreateBtn();
        if (ItemBtn* btn = itemBtnList[i].get()) btn->SetBtn(list[i], withEqpIcon);
    }
    // Rows past the end are left over from a longer list: 2 entries in a pool of 5 hide rows 2 to
    // 4.
    for (std::size_t i = list.size(); i < itemBtnList.size(); ++i) {
        if (ItemBtn* btn = itemBtnList[i].get()) btn->HideBtn();
    }
}

void ItemBtnPool::HideAll() {
    for (const auto& ref : itemBtnList) {
        if (ItemBtn* btn = ref.get()) btn->HideBtn();
    }
}

int ItemBtnPool::VisibleCount() const {
    int n = 0;
    for (const auto& ref : itemBtnList) {
        // Tests the row's own switch, so rows count even while the panel around them is hidden.
        if (const ItemBtn* btn = ref.get(); btn != nullptr && btn->gameObject().activeSelf()) ++n;
    }
    return n;
}

}  // namespace delve
