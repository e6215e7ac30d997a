#include "app/ads/AdOverlay.hpp"

#include <chrono>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"

namespace delve {
namespace {

using engine::GameObject;

// Above the screen, its panels and the store's dialog.
constexpr int kAdCanvasOrder = 100;
constexpr engine::Color kShade{0.04f, 0.03f, 0.07f, 0.94f};
constexpr engine::Color kCard{0.98f, 0.93f, 0.78f, 1.0f};
constexpr engine::Color kInk{0.18f, 0.12f, 0.1f, 1.0f};
constexpr engine::Color kBannerInk{0.98f, 0.93f, 0.78f, 1.0f};

void Localise(const engine::Ref<engine::Text>& label, const char* key) {
    if (engine::Text* t = label.get()) t->text = getLang(key);
}

engine::Text& CardText(engine::Scene& scene, const std::string& name, GameObject& card,
                       engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, float fontSize,
                       engine::Color color) {
    engine::Text& t = field::Label(scene, name, card, anchor, pos, size, fontSize,
                                   engine::TextAnchor::middleCenter);
    t.color = color;
    t.wrap = true;
    return t;
}

GameObject& BuildFullScreen(engine::Scene& scene, const field::Art& art, GameObject& canvas,
                            AdOverlay& overlay) {
    GameObject& root = field::UiObject(scene, "adOverlay", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Catches every tap: nothing under an ad reacts.
    root.AddComponent<engine::Image>().color = kShade;

    GameObject& card =
        field::UiObject(scene, "adCard", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {250, 300});
    field::Picture(card, art, "panel", kCard).raycastTarget = false;
    overlay.labelText = &CardText(scene, "adLabel", card, {0, 1}, {30, -14}, {44, 14}, 9, kInk);
    GameObject& icon =
        field::UiObject(scene, "adIcon", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {96, 96});
    auto& pic = field::Picture(icon, art, "ad_1");
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    overlay.titleText =
        &CardText(scene, "adTitle", card, {0.5f, 0.5f}, {0, -26}, {230, 28}, 18, kInk);
    overlay.bodyText =
        &CardText(scene, "adBody", card, {0.5f, 0.5f}, {0, -58}, {220, 34}, 10, kInk);
    overlay.rewardHint = &CardText(scene, "adRewardHint", card, {0.5f, 0}, {0, 26}, {230, 28}, 10,
                                   engine::Color{0.55f, 0.3f, 0.05f, 1.0f});

    // The countdown, and in its place once it ends, the close button.
    const engine::Vec2 corner{1, 1};
    overlay.countdownText = &field::Label(scene, "adCountdown", root, corner, {-30, -30}, {60, 20},
                                          12, engine::TextAnchor::middleCenter);
    engine::Button& close = engine::CreateButton(scene, "adCloseBtn", root, "");
    field::Rect(close.gameObject(), corner, corner, {-26, -26}, {28, 28});
    field::Picture(close.gameObject(), art, "close");
    if (GameObject* label = close.gameObject().FindChild("Text")) label->SetActive(false);
    close.onClick.AddListener([&overlay] { overlay.Close(); });
    close.gameObject().SetActive(false);
    overlay.closeBtn = &close.gameObject();
    return root;
}

GameObject& BuildBanner(engine::Scene& scene, const field::Art& art, GameObject& canvas,
                        AdOverlay& overlay) {
    GameObject* strip = scene.FindObject("bannerStrip");
    GameObject& parent = strip != nullptr ? *strip : canvas;
    GameObject& banner = strip != nullptr ? field::UiObject(scene, "bannerView", parent, {0, 0},
                                                            {1, 1}, {0, 0}, {0, 0})
                                          : field::UiObject(scene, "bannerView", parent, {0, 0},
                                                            {1, 0}, {0, 0}, {0, 34}, {0.5f, 0});
    field::Picture(banner, art, "button_gold", engine::Color{0.35f, 0.2f, 0.45f, 1.0f});
    GameObject& icon =
        field::UiObject(scene, "bannerIcon", banner, {0, 0.5f}, {0, 0.5f}, {18, 0}, {26, 26});
    auto& pic = field::Picture(icon, art, "ad_1");
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    overlay.bannerText =
        &CardText(scene, "bannerText", banner, {0.5f, 0.5f}, {16, 0}, {250, 26}, 10, kBannerInk);
    banner.AddComponent<engine::Button>().onClick.AddListener([&overlay] { overlay.TapBanner(); });
    banner.SetActive(false);
    return banner;
}

}  // namespace

void AdOverlay::Awake() {
    if (engine::IAdNetwork* network = engine().services().ads.get()) network->SetPresenter(this);
}

void AdOverlay::OnDestroy() {
    if (engine::IAdNetwork* network = engine().services().ads.get()) network->SetPresenter(nullptr);
}

void AdOverlay::PresentFullScreen(FullScreen ad) {
    const bool rewarded = ad.format == engine::AdFormat::rewarded;
    shown_ = std::move(ad);
    GameObject* view = fullScreen.get();
    if (view == nullptr) return;
    Localise(labelText, "AD_Label");
    Localise(titleText, "AD_SimTitle");
    Localise(bodyText, "AD_SimBody");
    Localise(rewardHint, "AD_RewardHint");
    if (engine::Text* hint = rewardHint.get()) hint->gameObject().SetActive(rewarded);
    if (GameObject* btn = closeBtn.get()) btn->SetActive(false);
    view->SetActive(true);
    Update();
}

void AdOverlay::DismissFullScreen() {
    shown_.reset();
    if (GameObject* view = fullScreen.get()) view->SetActive(false);
}

void AdOverlay::Update() {
    if (!shown_) return;
    const auto left = shown_->closableAt - engine().clock().nowUtc();
    const double seconds = std::chrono::duration<double>(left).count();
    const bool closable = seconds <= 0.0;
    if (engine::Text* t = countdownText.get()) {
        t->gameObject().SetActive(!closable);
        t->text = FormatText(getLang("AD_Countdown"), static_cast<int>(std::ceil(seconds)));
    }
    if (GameObject* btn = closeBtn.get()) btn->SetActive(closable);
    if (closable && closeByItself) Close();
}

void AdOverlay::Close() {
    if (!shown_ || engine().clock().nowUtc() < shown_->closableAt) return;
    const std::function<void()> close = std::move(shown_->close);
    DismissFullScreen();
    if (close) close();
}

void AdOverlay::PresentBanner(engine::AdSize /*size*/, engine::AdPosition /*position*/,
                              std::function<void()> tap) {
    bannerTap_ = std::move(tap);
    GameObject* view = banner.get();
    if (view == nullptr) return;
    if (engine::Text* t = bannerText.get())
        t->text = getLang("AD_Label") + "  " + getLang("AD_SimTitle");
    view->SetActive(true);
}

void AdOverlay::DismissBanner() {
    bannerTap_ = nullptr;
    if (GameObject* view = banner.get()) view->SetActive(false);
}

void AdOverlay::TapBanner() {
    if (bannerTap_) bannerTap_();
}

AdOverlay& BuildAdOverlay(engine::Scene& scene, const field::Art& art, bool closeByItself) {
    GameObject& canvasObj = scene.CreateObject("AdCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {320.0f, 480.0f};
    canvas.matchWidthOrHeight = 1.0f;
    canvas.sortingOrder = kAdCanvasOrder;
    canvasObj.AddComponent<engine::RectTransform>();

    auto& overlay = scene.CreateObject("AdOverlay").AddComponent<AdOverlay>();
    overlay.closeByItself = closeByItself;
    GameObject& full = BuildFullScreen(scene, art, canvasObj, overlay);
    full.SetActive(false);
    overlay.fullScreen = &full;
    overlay.banner = &BuildBanner(scene, art, canvasObj, overlay);
    return overlay;
}

}  // namespace delve
