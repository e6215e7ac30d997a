/*
 * Builds the purchase screen in code and wires it to the store. AddPurchases is the entry point
 * and makes sure the engine has a store first, because the dialog it builds next registers itself
 * only with a store that is already there. The manager is created before the panel and the header
 * button, whose tap handlers hold a reference to it and whose builders fill its fields. A tap on a
 * pack goes through that row's IAPBtnCtrl, while opening and closing go straight to IAPMgr.
 */
#include "app/iap/IAPScene.hpp"

#include <memory>

#include "app/iap/IAPBtnCtrl.hpp"
#include "app/iap/IAPMgr.hpp"
#include "app/iap/IAPProducts.hpp"
#include "app/iap/StoreDialog.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/SimulatedStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/BtnAnim.hpp"
#include "ui/ScreenLayout.hpp"

namespace delve {
namespace {

using engine::GameObject;
using engine::TextAnchor;

// Above the screen's own panels, below the store's dialog.
constexpr int kIAPCanvasOrder = 50;
constexpr float kStoreHeading = 40.0f;
constexpr float kStoreRowHeight = 52.0f;
constexpr float kRowGap = 6.0f;

// The built-in catalogue with the titles and prices settings.json gives.
engine::StoreSettings Catalogue(const engine::StoreSettings& configured) {
    // The copy carries over every other store setting; just the product list is rebuilt. It
    // follows kIAPPacks, so a configured product with an unknown id is dropped, and a pack the
    // settings leave out is still listed at its built-in price.
    engine::StoreSettings s = configured;
    s.products.clear();
    for (const IAPPack& pack : kIAPPacks) {
        engine::StoreSettings::Entry e{std::string(pack.id), "", std::string(pack.price)};
        for (const auto& c : configured.products) {
            // The search goes on after a match, so with duplicate ids the later non-empty value
            // wins, field by field: one entry giving the title and another the price both take
            // effect.
            if (c.id != e.id) continue;
            if (!c.title.empty()) e.title = c.title;
            if (!c.price.empty()) e.price = c.price;
        }
        s.products.push_back(std::move(e));
    }
    return s;
}

// One pack: its name, its contents and its price on a button the width of the sheet.
void BuildPackButton(engine::Scene& scene, const kit::Art& art, GameObject& list, int index,
                     const IAPPack& pack) {
    engine::Button& btn = kit::PressButton(scene, art, "iapBtn" + std::to_string(index), list);
    GameObject& row = btn.gameObject();
    // The column controls its children's heights without stretching them, so this value is what
    // sets the row's height.
    row.AddComponent<engine::LayoutElement>().setPreferredHeight(kStoreRowHeight);
    auto& ctrl = row.AddComponent<IAPBtnCtrl>();
    ctrl.productId = pack.id;
    // The handler keeps a reference to ctrl, which holds because both components live on the same
    // row object.
    btn.onClick.AddListener([&ctrl] { ctrl.Buy(); });

    // The name and price captions are handed to ctrl without text. The contents are written here
    // once, since they depend on nothing but the pack's fixed amounts.
    ctrl.nameText =
        &kit::Caption(scene, "packName", row, 12, TextAnchor::upperLeft, {10, 84, 7, 0});
    kit::Caption(scene, "packContents", row, 10, TextAnchor::lowerLeft, {10, 84, 0, 8}).text =
        PackContents(pack.coin, pack.stone);
    GameObject& tag =
        kit::Node(scene, "packPrice", row, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {70, 32}, {1, 0.5f});
    // The tag covers the right end of the button, so it takes no taps itself and a tap on the
    // price still reaches the button.
    kit::Skin(tag, art, "button_gold").raycastTarget = false;
    ctrl.priceText = &kit::Caption(scene, "Text", tag, 11);
}

void BuildPanel(engine::Scene& scene, const kit::Art& art, IAPMgr& iap) {
    GameObject& canvasObj = scene.CreateObject("IAPCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.setReferenceResolution({320.0f, 480.0f});
    canvas.setMatchWidthOrHeight(1.0f);
    canvas.setSortingOrder(kIAPCanvasOrder);
    canvasObj.AddComponent<engine::RectTransform>();

    // Catches the taps around the sheet, so the game below does not get them.
    GameObject& pnl = kit::Backdrop(scene, "iapPnl", canvasObj);
    // The group sits on the backdrop, above the sheet in the hierarchy, so switching it off covers
    // the close button as well as the packs.
    iap.iapCG = &pnl.AddComponent<engine::CanvasGroup>();
    const float rows = static_cast<float>(kIAPPacks.size());
    // With four packs this is 40 + 4 * (52 + 6) + 12 = 284 units, which fits the 480 of the
    // reference height. A longer pack list makes the sheet taller by 58 a row and nothing here
    // scrolls.
    const float height = kStoreHeading + rows * (kStoreRowHeight + kRowGap) + 12.0f;
    GameObject& sheet =
        kit::Node(scene, "iapSheet", pnl, {0, 0.5f}, {1, 0.5f}, {0, 20}, {-16, height});
    kit::Skin(sheet, art, "panel");
    GameObject& heading = kit::Node(scene, "iapHeading", sheet, {0, 1}, {1, 1}, {0, -4},
                                    {-16, kStoreHeading - 8}, {0.5f, 1});
    iap.labelText = &kit::Caption(scene, "labelText", heading, 15);
    // The list gets 284 - 40 - 8 = 236 units, while four rows and the three gaps between them need
    // 226.
    GameObject& list = kit::Node(scene, "iapList", sheet, {0, 1}, {1, 1}, {0, -kStoreHeading},
                                 {-16, height - kStoreHeading - 8}, {0.5f, 1});
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.setSpacing(kRowGap);
    column.setChildControlWidth(true);
    column.setChildControlHeight(true);
    column.setChildForceExpandHeight(false);
    for (std::size_t i = 0; i < kIAPPacks.size(); ++i)
        BuildPackButton(scene, art, list, static_cast<int>(i), kIAPPacks[i]);
    // A child of the sheet and not of the list, so the column does not stack it as one more row.
    engine::Button& close = kit::PressButton(scene, art, "iapCloseBtn", sheet, "close");
    kit::Place(close.gameObject(), {1, 1}, {1, 1}, {-2, -2}, {kit::kTouchHeight, kit::kTouchHeight},
               {1, 1});
    close.onClick.AddListener([&iap] { iap.hideIAPPnl(); });
    pnl.SetActive(false);
    iap.iapPnl = &pnl;
}

// A faint button over the header's coins and crystals, so the counters read as something to
// tap; it takes the header's whole height, which is a finger's.
void BuildOpenButton(engine::Scene& scene, const kit::Art& art, IAPMgr& iap,
                     const engine::Ref<engine::Text>& stone) {
    // The header is found as the parent of the crystal counter. Without a counter, or with one
    // that has no parent, no open button is made and the rest of the purchase screen still works.
    engine::Text* counter = stone.get();
    GameObject* header = counter != nullptr ? counter->gameObject().parent() : nullptr;
    if (header == nullptr) return;
    GameObject& obj =
        kit::Node(scene, "iapOpenBtn", *header, {0, 0}, {0, 1},
                  {layout::kHeaderCurrencyWidth / 2.0f, 0}, {layout::kHeaderCurrencyWidth, 0});
    kit::Skin(obj, art, "button", engine::Color{1, 1, 1, 0.14f});
    obj.AddComponent<engine::Button>().onClick.AddListener([&iap] { iap.showIAPPnl(); });
    obj.AddComponent<BtnAnim>().duration = 0.1f;
}

}  // namespace

IAPMgr& AddPurchases(engine::Scene& scene, const GameConfig& config, const kit::Art& art,
                     const engine::Ref<engine::Text>& stoneText) {
    engine::Services& services = scene.engine().services();
    // The store belongs to the engine's services and not to the scene, so one that is already
    // installed is kept, and then the catalogue in `config` is not read.
    if (!services.store) {
        // Its own draws, seeded from the run's source without taking from it.
        engine::Random seeds = services.random;
        // One draw of the copy is discarded before the seed is taken. Since services.random itself
        // does not move, the game's later draws are the same with or without this store.
        seeds.Range(0, 1);
        // The clock is dereferenced here, so services.clock must be set before AddPurchases runs
        // without a store.
        services.store = std::make_unique<engine::SimulatedStore>(
            *services.clock, Catalogue(config.settings.store),
            static_cast<std::uint64_t>(seeds.Range(0, 0x7fffffff)));
    }
    BuildStoreDialog(scene, art);
    auto& iap = scene.CreateObject("IAPMgr").AddComponent<IAPMgr>();
    BuildPanel(scene, art, iap);
    BuildOpenButton(scene, art, iap, stoneText);
    return iap;
}

}  // namespace delve
