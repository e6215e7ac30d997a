/*
 * Runs the forge page: the player picks a base and a material, sees the result and its cost, and
 * crafts. The two picks are the state; Redraw works out the result from them, so it must run after
 * each change of a pick. The picks arrive later, through callbacks handed to the menu's lists, and
 * onCraft passes both and the previewed result to ItemMgr.
 */
#include "ui/craft/CraftPnl.hpp"

#include "core/GameMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "items/ItemMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"
#include "ui/menu/ItemBtn.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

namespace {

// The cost when nothing is to be crafted: a grey zero.
constexpr const char* kNoCost = "<#888>0";

// A slot that is unset or has no button is passed over, and the action is dropped.
void OnTap(const engine::Ref<ItemBtn>& slot, std::function<void()> action) {
    if (ItemBtn* btn = slot.get(); btn != nullptr && btn->_button)
        btn->_button->onClick.AddListener(std::move(action));
}

}  // namespace

void CraftPnl::Awake() {
    SetLabel(baseLabel, getLang("UI_CraftBase"));
    SetLabel(matLabel, getLang("UI_CraftMat"));
    SetLabel(resultLabel, getLang("UI_CraftResult"));
    SetLabel(desText, getLang("UI_CraftDes"));
    SetLabel(doCraftText, getLang("UI_DoCraft"));
    OnTap(baseBtn, [this] { onBase(); });
    OnTap(matBtn, [this] { onMat(); });
    if (engine::Button* b = doCraftBtn.get()) b->onClick.AddListener([this] { onCraft(); });
    // Cancelling clears the picks but leaves the page open.
    if (engine::Button* b = cancelBtn.get()) b->onClick.AddListener([this] { Init(true); });
}

bool CraftPnl::IsActive() const {
    return gameObject().activeSelf();
}

void CraftPnl::Show() {
    Init(true);
    gameObject().SetActive(true);
}

void CraftPnl::Hide() {
    if (IsActive()) gameObject().SetActive(false);
}

// With false the base pick survives, though its slot is still painted as unchosen; a Redraw
// afterwards brings it back.
void CraftPnl::Init(bool withBaseItem) {
    if (withBaseItem) baseItem.reset();
    matItem.reset();
    result.reset();
    if (ItemBtn* b = baseBtn.get()) b->InitBtn(getLang("UI_SelectItem"));
    if (ItemBtn* b = matBtn.get()) b->InitBtn("");
    if (ItemBtn* b = resultBtn.get()) b->InitBtn("");
    SetLabel(costText, kNoCost);
}

void CraftPnl::Redraw() {
    auto show = [](const engine::Ref<ItemBtn>& slot, const ItemPtr& item) {
        if (ItemBtn* b = slot.get()) {
            if (item) {
                b->SetBtn(item, true);
            } else {
                b->InitBtn("");
            }
        }
    };
    show(baseBtn, baseItem);
    show(matBtn, matItem);
    const ItemMgr* items = ItemMgr::Inst();
    // Clearing the old result here makes onCraft refuse until both picks are there again.
    if (!baseItem || !matItem || items == nullptr) {
        result.reset();
        SetLabel(costText, kNoCost);
        if (ItemBtn* b = resultBtn.get()) b->InitBtn("");
        return;
    }
    result = items->GetCraftResult(*baseItem, *matItem);
    if (ItemBtn* b = resultBtn.get()) {
        b->SetBtn(result, false);
        // A result of another kind than the base is kept a surprise, with its name and icon
        // masked. This has to follow SetBtn, which fills the slot with the real item.
        if (result->Id != baseItem->Id) {
            b->RewriteName("?????");
            b->ChangeIconColor();
        }
    }
    // The Num of the previewed result serves as the cost.
    SetLabel(costText, std::to_string(result->Num));
}

void CraftPnl::onBase() {
    MenuMgr* menu = MenuMgr::Inst();
    if (menu == nullptr) return;
    menu->ShowBaseList([this](const ItemPtr& item) {
        baseItem = item;
        // The material was picked from a list made for the previous base, so it may not fit the
        // new one.
        matItem.reset();
        Redraw();
    });
}

void CraftPnl::onMat() {
    MenuMgr* menu = MenuMgr::Inst();
    // Materials are listed for a base, so a tap does nothing until one is chosen.
    if (menu == nullptr || !baseItem) return;
    menu->ShowMatList([this](const ItemPtr& item) {
        matItem = item;
        Redraw();
    });
}

void CraftPnl::onCraft() {
    if (!baseItem || !matItem || !result) {
        if (GameMgr* game = GameMgr::Inst()) game->showMessageBox(getLang("UI_SelectCraftItem"));
        return;
    }
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    // If crafting does not succeed, the picks and the preview stay as they are.
    if (items->DoCraft(baseItem, matItem, *result)) {
        // The base stays chosen for another round, and Redraw paints it back into the slot Init
        // has just emptied.
        Init(false);
        Redraw();
    }
}

}  // namespace delve
