#include "app/iap/StoreDialog.hpp"

#include "app/iap/IAPProducts.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {
namespace {

using engine::GameObject;

// Above the screen and its panels, below a full-screen ad.
constexpr int kStoreCanvasOrder = 90;
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kSheet{0.95f, 0.95f, 0.97f, 1.0f};
constexpr engine::Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
constexpr engine::Color kQuiet{0.4f, 0.4f, 0.46f, 1.0f};

engine::Text& SheetText(engine::Scene& scene, const std::string& name, GameObject& parent, float y,
                        float height, float fontSize, engine::Color color) {
    engine::Text& t = field::Label(scene, name, parent, {0.5f, 1}, {0, y}, {220, height}, fontSize,
                                   engine::TextAnchor::middleCenter);
    t.color = color;
    t.wrap = true;
    return t;
}

GameObject& SheetButton(engine::Scene& scene, const field::Art& art, const std::string& name,
                        GameObject& parent, float x, const std::string& sprite,
                        std::function<void()> onTap) {
    engine::Button& btn = engine::CreateButton(scene, name, parent, "");
    field::Rect(btn.gameObject(), {0.5f, 0}, {0.5f, 0}, {x, 24}, {100, 28});
    field::Picture(btn.gameObject(), art, sprite);
    if (GameObject* label = btn.gameObject().FindChild("Text")) {
        if (auto* t = label->GetComponent<engine::Text>()) t->fontSize = 11;
    }
    btn.onClick.AddListener(std::move(onTap));
    return btn.gameObject();
}

void SetButtonLabel(const engine::Ref<GameObject>& btn, const std::string& text) {
    GameObject* obj = btn.get();
    GameObject* label = obj != nullptr ? obj->FindChild("Text") : nullptr;
    if (label != nullptr) SetLabel(label->GetComponent<engine::Text>(), text);
}

}  // namespace

std::string PackTitle(const engine::Product& product) {
    if (!product.metadata.localizedTitle.empty()) return product.metadata.localizedTitle;
    const IAPPack* pack = FindPack(product.definition.id);
    return pack != nullptr ? getLang(pack->nameKey) : product.definition.id;
}

std::string PackContents(int coin, int stone) {
    return "<sprite=12> " + FormatN0(coin) + "   <sprite=13> " + FormatN0(stone);
}

void StoreDialog::Awake() {
    if (engine::IStoreService* store = engine().services().store.get()) store->SetPresenter(this);
}

void StoreDialog::OnDestroy() {
    if (engine::IStoreService* store = engine().services().store.get())
        store->SetPresenter(nullptr);
}

void StoreDialog::AskToConfirm(const engine::Product& product, std::function<void(bool)> answer) {
    answer_ = std::move(answer);
    SetLabel(headingText, getLang("IAP_Confirm"));
    SetLabel(titleText, PackTitle(product));
    const IAPPack* pack = FindPack(product.definition.id);
    SetLabel(contentsText, pack != nullptr ? PackContents(pack->coin, pack->stone) : "");
    SetLabel(priceText, product.metadata.localizedPriceString);
    SetLabel(waitText, getLang("IAP_Processing"));
    SetButtonLabel(buyBtn, getLang("IAP_Buy"));
    SetButtonLabel(cancelBtn, getLang("IAP_Cancel"));
    if (engine::Text* wait = waitText.get()) wait->gameObject().SetActive(false);
    if (GameObject* b = buyBtn.get()) b->SetActive(true);
    if (GameObject* c = cancelBtn.get()) c->SetActive(true);
    if (GameObject* d = dialog.get()) d->SetActive(true);
}

void StoreDialog::Answer(bool buy) {
    if (!answer_) return;
    const std::function<void(bool)> answer = std::exchange(answer_, nullptr);
    if (buy) {
        // The payment takes its time; the store dismisses the dialog when it is done.
        if (GameObject* b = buyBtn.get()) b->SetActive(false);
        if (GameObject* c = cancelBtn.get()) c->SetActive(false);
        if (engine::Text* wait = waitText.get()) wait->gameObject().SetActive(true);
    } else {
        Dismiss();
    }
    answer(buy);
}

void StoreDialog::Dismiss() {
    answer_ = nullptr;
    if (GameObject* d = dialog.get()) d->SetActive(false);
}

StoreDialog& BuildStoreDialog(engine::Scene& scene, const field::Art& art) {
    GameObject& canvasObj = scene.CreateObject("StoreCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {320.0f, 480.0f};
    canvas.matchWidthOrHeight = 1.0f;
    canvas.sortingOrder = kStoreCanvasOrder;
    canvasObj.AddComponent<engine::RectTransform>();

    auto& dlg = scene.CreateObject("StoreDialog").AddComponent<StoreDialog>();
    GameObject& root =
        field::UiObject(scene, "storeDialog", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Catches every tap: the game waits for the answer.
    root.AddComponent<engine::Image>().color = kShade;
    GameObject& sheet =
        field::UiObject(scene, "storeSheet", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {250, 190});
    field::Picture(sheet, art, "panel", kSheet).raycastTarget = false;
    dlg.headingText = &SheetText(scene, "storeHeading", sheet, -20, 16, 10, kQuiet);
    dlg.titleText = &SheetText(scene, "storeTitle", sheet, -46, 24, 15, kInk);
    dlg.contentsText = &SheetText(scene, "storeContents", sheet, -74, 18, 11, kInk);
    dlg.priceText = &SheetText(scene, "storePrice", sheet, -102, 22, 16, kInk);
    dlg.waitText = &SheetText(scene, "storeWait", sheet, -150, 20, 11, kQuiet);
    dlg.cancelBtn =
        &SheetButton(scene, art, "cancelBtn", sheet, -58, "button", [&dlg] { dlg.Answer(false); });
    dlg.buyBtn =
        &SheetButton(scene, art, "buyBtn", sheet, 58, "button_gold", [&dlg] { dlg.Answer(true); });
    root.SetActive(false);
    dlg.dialog = &root;
    return dlg;
}

}  // namespace delve
