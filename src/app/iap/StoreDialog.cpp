/*
 * Asks the player to confirm a purchase on behalf of the store and passes the answer back. The
 * dialog registers as the store's presenter, and the store then calls AskToConfirm with a callback
 * that waits in answer_. Answer takes that callback out and calls it, while Dismiss drops it
 * uncalled. After a yes the sheet stays open in a waiting state until Dismiss; after a no it
 * closes at once.
 */
#include "app/iap/StoreDialog.hpp"

#include "app/iap/IAPProducts.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {
namespace {

using engine::GameObject;

// Above the screen and its panels, below a full-screen ad.
constexpr int kStoreCanvasOrder = 90;
constexpr engine::Color kSheet{0.95f, 0.95f, 0.97f, 1.0f};
constexpr engine::Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
constexpr engine::Color kQuiet{0.4f, 0.4f, 0.46f, 1.0f};

// A line of the sheet, `height` tall with its top `top` below the sheet's top.
engine::Text& SheetText(engine::Scene& scene, const std::string& name, GameObject& sheet, float top,
                        float height, float fontSize, engine::Color color) {
    // The row hangs from the sheet's top edge, and as y grows upwards a `top` of 34 becomes an
    // offset of -34. The width of -20 is relative to the sheet and leaves 10 units free on either
    // side.
    GameObject& row =
        kit::Node(scene, name, sheet, {0, 1}, {1, 1}, {0, -top}, {-20, height}, {0.5f, 1});
    engine::Text& t = kit::Caption(scene, "Text", row, fontSize);
    t.color = color;
    t.wrap = true;
    return t;
}

// One of the two answers, side by side along the sheet's bottom.
GameObject& SheetButton(engine::Scene& scene, const kit::Art& art, const std::string& name,
                        GameObject& sheet, float anchorX, const std::string& sprite,
                        std::function<void()> onTap) {
    // The label starts empty because AskToConfirm writes it on each request, in the language then
    // in use.
    engine::Button& btn = kit::TextButton(scene, art, name, sheet, "", 12, sprite);
    kit::Place(btn.gameObject(), {anchorX, 0}, {anchorX, 0}, {0, 12}, {96, kit::kTouchHeight},
               {0.5f, 0});
    btn.onClick.AddListener(std::move(onTap));
    return btn.gameObject();
}

// Finds the label by the child name "Text"; a button that is gone or has no such child is passed
// over silently.
void SetButtonLabel(const engine::Ref<GameObject>& btn, const std::string& text) {
    GameObject* obj = btn.get();
    GameObject* label = obj != nullptr ? obj->FindChild("Text") : nullptr;
    if (label != nullptr) SetLabel(label->GetComponent<engine::Text>(), text);
}

}  // namespace

// A product with neither a store title nor an entry in kIAPPacks shows its raw id.
std::string PackTitle(const engine::Product& product) {
    if (!product.metadata.localizedTitle.empty()) return product.metadata.localizedTitle;
    const IAPPack* pack = FindPack(product.definition.id);
    return pack != nullptr ? getLang(pack->nameKey) : product.definition.id;
}

// The pack buttons and the confirm dialog both take their text from here, so the same pack reads
// alike in both places.
std::string PackContents(int coin, int stone) {
    return "<sprite=12> " + FormatN0(coin) + "   <sprite=13> " + FormatN0(stone);
}

// Registration happens just this once, so a store installed after Awake would have no dialog to
// ask through.
void StoreDialog::Awake() {
    if (engine::IStoreService* store = engine().services().store.get()) store->SetPresenter(this);
}

// The store holds a plain pointer to this component and can outlive the scene, so the pointer has
// to be withdrawn before the component goes.
void StoreDialog::OnDestroy() {
    if (engine::IStoreService* store = engine().services().store.get())
        store->SetPresenter(nullptr);
}

void StoreDialog::AskToConfirm(const engine::Product& product, std::function<void(bool)> answer) {
    // A request that arrives while another is waiting replaces it, and the earlier callback is not
    // called.
    answer_ = std::move(answer);
    SetLabel(headingText, getLang("IAP_Confirm"));
    SetLabel(titleText, PackTitle(product));
    const IAPPack* pack = FindPack(product.definition.id);
    // A product outside kIAPPacks can still be confirmed, with its contents line left blank.
    SetLabel(contentsText, pack != nullptr ? PackContents(pack->coin, pack->stone) : "");
    SetLabel(priceText, product.metadata.localizedPriceString);
    SetLabel(waitText, getLang("IAP_Processing"));
    SetButtonLabel(buyBtn, getLang("IAP_Buy"));
    SetButtonLabel(cancelBtn, getLang("IAP_Cancel"));
    // Undoes what an earlier Buy left behind: Answer hides both buttons and shows the waiting
    // line, and Dismiss does not put them back.
    if (engine::Text* wait = waitText.get()) wait->gameObject().SetActive(false);
    if (GameObject* b = buyBtn.get()) b->SetActive(true);
    if (GameObject* c = cancelBtn.get()) c->SetActive(true);
    if (GameObject* d = dialog.get()) d->SetActive(true);
}

void StoreDialog::Answer(bool buy) {
    // Without a pending request a tap does nothing, so a second tap on Buy cannot answer twice.
    if (!answer_) return;
    // Taken out of the member first, because Dismiss clears answer_ and would otherwise destroy
    // the callback before the call below.
    const std::function<void(bool)> answer = std::exchange(answer_, nullptr);
    if (buy) {
        // The payment takes its time; the store dismisses the dialog when it is done.
        if (GameObject* b = buyBtn.get()) b->SetActive(false);
        if (GameObject* c = cancelBtn.get()) c->SetActive(false);
        if (engine::Text* wait = waitText.get()) wait->gameObject().SetActive(true);
    } else {
        Dismiss();
    }
    // Called last, so if the callback dismisses the dialog or asks again straight away, nothing
    // here overwrites the state it leaves.
    answer(buy);
}

// Closing this way gives the store no answer; it also works when nothing is pending or the sheet
// is already hidden.
void StoreDialog::Dismiss() {
    answer_ = nullptr;
    if (GameObject* d = dialog.get()) d->SetActive(false);
}

StoreDialog& BuildStoreDialog(engine::Scene& scene, const kit::Art& art) {
    GameObject& canvasObj = scene.CreateObject("StoreCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.setReferenceResolution({320.0f, 480.0f});
    canvas.setMatchWidthOrHeight(1.0f);
    canvas.setSortingOrder(kStoreCanvasOrder);
    canvasObj.AddComponent<engine::RectTransform>();

    // The component has an object of its own outside the backdrop, so hiding the dialog does not
    // deactivate the component that has to show it again.
    auto& dlg = scene.CreateObject("StoreDialog").AddComponent<StoreDialog>();
    // Catches every tap: the game waits for the answer.
    GameObject& root = kit::Backdrop(scene, "storeDialog", canvasObj, 0.6f);
    GameObject& sheet =
        kit::Node(scene, "storeSheet", root, {0, 0.5f}, {1, 0.5f}, {0, 0}, {-40, 200});
    // A plain sheet: the store's dialog, not the game's.
    sheet.AddComponent<engine::Image>().color = kSheet;
    dlg.headingText = &SheetText(scene, "storeHeading", sheet, 12, 16, 10, kQuiet);
    dlg.titleText = &SheetText(scene, "storeTitle", sheet, 34, 24, 15, kInk);
    dlg.contentsText = &SheetText(scene, "storeContents", sheet, 62, 18, 11, kInk);
    dlg.priceText = &SheetText(scene, "storePrice", sheet, 88, 24, 16, kInk);
    // Placed low on the sheet, towards the buttons. AskToConfirm shows the buttons and hides this
    // line, and Answer does the reverse on Buy.
    dlg.waitText = &SheetText(scene, "storeWait", sheet, 150, 20, 11, kQuiet);
    // On a canvas 320 wide the sheet is 280, so the buttons' centres lie at about 76 and 204. At
    // 96 wide each, they leave a gap of about 33 between them.
    dlg.cancelBtn = &SheetButton(scene, art, "cancelBtn", sheet, 0.27f, "button",
                                 [&dlg] { dlg.Answer(false); });
    dlg.buyBtn = &SheetButton(scene, art, "buyBtn", sheet, 0.73f, "button_gold",
                              [&dlg] { dlg.Answer(true); });
    root.SetActive(false);
    dlg.dialog = &root;
    return dlg;
}

}  // namespace delve
