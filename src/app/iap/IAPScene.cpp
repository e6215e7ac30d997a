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
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "lang/UtilityMgr.hpp"

namespace delve {
namespace {

using engine::GameObject;

// Above the screen's own panels, below the store's dialog.
constexpr int kIAPCanvasOrder = 50;
constexpr float kRowHeight = 56.0f;
constexpr float kRowGap = 62.0f;
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kInk{0.98f, 0.95f, 0.88f, 1.0f};

// The built-in catalogue with the titles and prices settings.json gives.
engine::StoreSettings Catalogue(const engine::StoreSettings& configured) {
    engine::StoreSettings s = configured;
    s.products.clear();
    for (const IAPPack& pack : kIAPPacks) {
        engine::StoreSettings::Entry e{std::string(pack.id), "", std::string(pack.price)};
        for (const auto& c : configured.products) {
            if (c.id != e.id) continue;
            if (!c.title.empty()) e.title = c.title;
            if (!c.price.empty()) e.price = c.price;
        }
        s.products.push_back(std::move(e));
    }
    return s;
}

engine::Text& RowText(engine::Scene& scene, const std::string& name, GameObject& row,
                      engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, float fontSize,
                      engine::TextAnchor align) {
    engine::Text& t = field::Label(scene, name, row, anchor, pos, size, fontSize, align);
    t.color = kInk;
    return t;
}

void BuildPackButton(engine::Scene& scene, const field::Art& art, GameObject& sheet, int index,
                     const IAPPack& pack) {
    engine::Button& btn = engine::CreateButton(scene, "iapBtn" + std::to_string(index), sheet, "");
    GameObject& row = btn.gameObject();
    field::Rect(row, {0.5f, 1}, {0.5f, 1}, {0, -70.0f - kRowGap * static_cast<float>(index)},
                {260, kRowHeight});
    field::Picture(row, art, "button");
    if (GameObject* label = row.FindChild("Text")) label->SetActive(false);
    auto& ctrl = row.AddComponent<IAPBtnCtrl>();
    ctrl.productId = pack.id;
    btn.onClick.AddListener([&ctrl] { ctrl.Buy(); });

    ctrl.nameText = &RowText(scene, "packName", row, {0, 0.5f}, {92, 10}, {170, 18}, 12,
                             engine::TextAnchor::middleLeft);
    RowText(scene, "packContents", row, {0, 0.5f}, {92, -10}, {170, 16}, 10,
            engine::TextAnchor::middleLeft)
        .text = PackContents(pack.coin, pack.stone);
    GameObject& tag =
        field::UiObject(scene, "packPrice", row, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {66, 30});
    field::Picture(tag, art, "button_gold").raycastTarget = false;
    ctrl.priceText = &RowText(scene, "Text", tag, {0.5f, 0.5f}, {0, 0}, {64, 28}, 11,
                              engine::TextAnchor::middleCenter);
}

void BuildPanel(engine::Scene& scene, const field::Art& art, IAPMgr& iap) {
    GameObject& canvasObj = scene.CreateObject("IAPCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {320.0f, 480.0f};
    canvas.matchWidthOrHeight = 1.0f;
    canvas.sortingOrder = kIAPCanvasOrder;
    canvasObj.AddComponent<engine::RectTransform>();

    GameObject& pnl = field::UiObject(scene, "iapPnl", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Catches the taps around the sheet, so the game below does not get them.
    pnl.AddComponent<engine::Image>().color = kShade;
    iap.iapCG = &pnl.AddComponent<engine::CanvasGroup>();
    const float height = 70.0f + kRowGap * static_cast<float>(kIAPPacks.size());
    GameObject& sheet =
        field::UiObject(scene, "iapSheet", pnl, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {280, height});
    field::Picture(sheet, art, "panel").raycastTarget = false;
    iap.labelText = &RowText(scene, "iapLabel", sheet, {0.5f, 1}, {0, -22}, {200, 24}, 15,
                             engine::TextAnchor::middleCenter);
    for (std::size_t i = 0; i < kIAPPacks.size(); ++i)
        BuildPackButton(scene, art, sheet, static_cast<int>(i), kIAPPacks[i]);
    engine::Button& close = engine::CreateButton(scene, "iapCloseBtn", sheet, "");
    field::Rect(close.gameObject(), {1, 1}, {1, 1}, {-20, -20}, {24, 24});
    field::Picture(close.gameObject(), art, "close");
    if (GameObject* label = close.gameObject().FindChild("Text")) label->SetActive(false);
    close.onClick.AddListener([&iap] { iap.hideIAPPnl(); });
    pnl.SetActive(false);
    iap.iapPnl = &pnl;
}

// A clear button over the crystal icon and counter of the header.
void BuildOpenButton(engine::Scene& scene, IAPMgr& iap, const engine::Ref<engine::Text>& stone) {
    engine::Text* counter = stone.get();
    if (counter == nullptr) return;
    GameObject& obj = field::UiObject(scene, "iapOpenBtn", counter->gameObject(), {0, 0}, {1, 1},
                                      {-10, 0}, {20, 8});
    obj.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
    obj.AddComponent<engine::Button>().onClick.AddListener([&iap] { iap.showIAPPnl(); });
}

}  // namespace

IAPMgr& AddPurchases(engine::Scene& scene, const GameConfig& config, const field::Art& art,
                     const engine::Ref<engine::Text>& stoneText) {
    engine::Services& services = scene.engine().services();
    if (!services.store) {
        // Its own draws, seeded from the run's source without taking from it.
        engine::Random seeds = services.random;
        seeds.Range(0, 1);
        services.store = std::make_unique<engine::SimulatedStore>(
            *services.clock, Catalogue(config.settings.store),
            static_cast<std::uint64_t>(seeds.Range(0, 0x7fffffff)));
    }
    BuildStoreDialog(scene, art);
    auto& iap = scene.CreateObject("IAPMgr").AddComponent<IAPMgr>();
    BuildPanel(scene, art, iap);
    BuildOpenButton(scene, iap, stoneText);
    return iap;
}

}  // namespace delve
