/*
 * Draws the ads of the engine's ad network and passes the viewer's taps back to it. BuildAdOverlay
 * creates hidden views and stores references to them in the overlay, which registers itself as the
 * network's presenter. Presenting a full-screen ad stores its data and shows the view; Update then
 * runs the countdown until Close may end the ad. The banner is independent of this and only keeps
 * a tap callback while it is presented.
 */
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
#include "ui/BtnAnim.hpp"
#include "ui/ScreenLayout.hpp"

namespace delve {
namespace {

using engine::GameObject;
using engine::TextAnchor;

// Above the screen, its panels and the store's dialog.
constexpr int kAdCanvasOrder = 100;
// A full-screen ad hides the game entirely.
constexpr engine::Color kShade{0.04f, 0.03f, 0.07f, 1.0f};
constexpr engine::Color kTitle{1.0f, 0.85f, 0.35f, 1.0f};
constexpr engine::Color kHint{0.55f, 0.9f, 0.7f, 1.0f};

// A label that was never set or has gone is skipped, so the ad can run with part of its view
// missing.
void Localise(const engine::Ref<engine::Text>& label, const char* key) {
    if (engine::Text* t = label.get()) t->text = getLang(key);
}

// A text of the ad card, `height` tall with its top `top` below the card's top.
engine::Text& CardText(engine::Scene& scene, const std::string& name, GameObject& card, float top,
                       float height, float fontSize, engine::Color color) {
    // The row hangs from the card's top edge and is 24 units narrower than the card. The rows must
    // not overlap: the icon covers 34 to 130, the title 140 to 168, the body 172 to 216 and the
    // hint 244 to 280 of the card's 300.
    GameObject& row =
        kit::Node(scene, name, card, {0, 1}, {1, 1}, {0, -top}, {-24, height}, {0.5f, 1});
    engine::Text& t = kit::Caption(scene, "Text", row, fontSize, TextAnchor::middleCenter);
    t.color = color;
    t.wrap = true;
    return t;
}

GameObject& BuildFullScreen(engine::Scene& scene, const kit::Art& art, GameObject& canvas,
                            AdOverlay& overlay) {
    // Catches every tap: nothing under an ad reacts.
    GameObject& root = kit::Backdrop(scene, "adOverlay", canvas);
    root.GetComponent<engine::Image>()->color = kShade;

    GameObject& card = kit::Node(scene, "adCard", root, {0, 0.5f}, {1, 0.5f}, {0, 0}, {-36, 300});
    kit::Skin(card, art, "panel").raycastTarget = false;
    overlay.labelText = &CardText(scene, "adLabel", card, 10, 14, 9, kit::kDimColor);
    GameObject& icon =
        kit::Node(scene, "adIcon", card, {0.5f, 1}, {0.5f, 1}, {0, -34}, {96, 96}, {0.5f, 1});
    auto& pic = kit::Skin(icon, art, "ad_1");
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    overlay.titleText = &CardText(scene, "adTitle", card, 140, 28, 18, kTitle);
    overlay.bodyText = &CardText(scene, "adBody", card, 172, 44, 10, kit::kTextColor);
    overlay.rewardHint = &CardText(scene, "adRewardHint", card, 244, 36, 10, kHint);

    // The countdown, and in its place once it ends, the close button.
    GameObject& corner = kit::Node(scene, "adCorner", root, {1, 1}, {1, 1}, {-8, -8},
                                   {kit::kTouchHeight, kit::kTouchHeight}, {1, 1});
    overlay.countdownText = &kit::Caption(scene, "adCountdown", corner, 11);
    engine::Button& close = kit::PressButton(scene, art, "adCloseBtn", corner, "close");
    close.onClick.AddListener([&overlay] { overlay.Close(); });
    // Countdown and button share the corner, so the button starts hidden and Update switches
    // between the two.
    close.gameObject().SetActive(false);
    overlay.closeBtn = &close.gameObject();
    return root;
}

GameObject& BuildBanner(engine::Scene& scene, const kit::Art& art, GameObject& canvas,
                        AdOverlay& overlay) {
    // The strip is looked up by name once, while building, so the screen must have created it
    // before the ads are added; otherwise the banner gets a place of its own on the ad canvas.
    GameObject* strip = scene.FindObject("bannerStrip");
    GameObject& banner = strip != nullptr
                             ? kit::Fill(scene, "bannerView", *strip, {4, 4, 3, 3})
                             : kit::Node(scene, "bannerView", canvas, {0, 0}, {1, 0}, {0, 0},
                                         {0, layout::kBannerHeight}, {0.5f, 0});
    kit::Skin(banner, art, "button_gold", engine::Color{0.45f, 0.3f, 0.6f, 1.0f});
    GameObject& icon =
        kit::Node(scene, "bannerIcon", banner, {0, 0.5f}, {0, 0.5f}, {6, 0}, {32, 32}, {0, 0.5f});
    auto& pic = kit::Skin(icon, art, "ad_1");
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    overlay.bannerText =
        &kit::Caption(scene, "bannerText", banner, 9, TextAnchor::middleLeft, {44, 6, 2, 2});
    overlay.bannerText->wrap = true;
    // The whole banner is the button. The icon above takes no raycasts, so a tap on it still
    // reaches the banner.
    banner.AddComponent<engine::Button>().onClick.AddListener([&overlay] { overlay.TapBanner(); });
    banner.SetActive(false);
    return banner;
}

}  // namespace

void AdOverlay::Awake() {
    // The network must be in the engine's services by now, which is why AddAdvertising creates it
    // before building the overlay.
    if (engine::IAdNetwork* network = engine().services().ads.get()) network->SetPresenter(this);
}

void AdOverlay::OnDestroy() {
    // The network belongs to the engine and can outlast this scene, so it must not keep a pointer
    // to a destroyed overlay.
    if (engine::IAdNetwork* network = engine().services().ads.get()) network->SetPresenter(nullptr);
}

void AdOverlay::PresentFullScreen(FullScreen ad) {
    // The format is read before the ad is moved into shown_, as the parameter should not be relied
    // on afterwards.
    const bool rewarded = ad.format == engine::AdFormat::rewarded;
    shown_ = std::move(ad);
    GameObject* view = fullScreen.get();
    // The ad stays stored even without a view, so Update can still count it down and close it when
    // closeByItself is set.
    if (view == nullptr) return;
    Localise(labelText, "AD_Label");
    Localise(titleText, "AD_SimTitle");
    Localise(bodyText, "AD_SimBody");
    Localise(rewardHint, "AD_RewardHint");
    if (engine::Text* hint = rewardHint.get()) hint->gameObject().SetActive(rewarded);
    if (GameObject* btn = closeBtn.get()) btn->SetActive(false);
    view->SetActive(true);
    // Sets the countdown at once; otherwise the view could show the text left by the previous ad
    // until the next frame. With closeByItself, an ad that is already closable ends within this
    // call.
    Update();
}

void AdOverlay::DismissFullScreen() {
    shown_.reset();
    if (GameObject* view = fullScreen.get()) view->SetActive(false);
}

void AdOverlay::Update() {
    if (!shown_) return;
    // The countdown follows the engine's clock and not the game time. Seconds are rounded up: 4.2
    // left shows 5, and 0.3 left still shows 1. At zero the text gives way to the close button.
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
    // Close is public and checks the time itself, so a call before closableAt does nothing. A
    // second call finds shown_ empty and cannot run the callback twice.
    if (!shown_ || engine().clock().nowUtc() < shown_->closableAt) return;
    // The callback is taken out first because dismissing destroys the stored ad. It runs last,
    // when the overlay is free again, so an ad presented from inside it is not wiped out by this
    // dismissal.
    const std::function<void()> close = std::move(shown_->close);
    DismissFullScreen();
    if (close) close();
}

void AdOverlay::PresentBanner(engine::AdSize /*size*/, engine::AdPosition /*position*/,
                              std::function<void()> tap) {
    // The requested size and position are ignored: the banner's place was settled when it was
    // built. The tap is stored before the view is checked, so TapBanner works without a view.
    bannerTap_ = std::move(tap);
    GameObject* view = banner.get();
    if (view == nullptr) return;
    if (engine::Text* t = bannerText.get())
        t->text = "<#ffd966>" + getLang("AD_SimTitle") + "</color>  " + getLang("AD_SimBody");
    view->SetActive(true);
}

void AdOverlay::DismissBanner() {
    // Clearing the callback turns a later TapBanner into a no-op and releases whatever the
    // callback captured.
    bannerTap_ = nullptr;
    if (GameObject* view = banner.get()) view->SetActive(false);
}

void AdOverlay::TapBanner() {
    if (bannerTap_) bannerTap_();
}

AdOverlay& BuildAdOverlay(engine::Scene& scene, const kit::Art& art, bool closeByItself) {
    GameObject& canvasObj = scene.CreateObject("AdCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.setReferenceResolution({320.0f, 480.0f});
    canvas.setMatchWidthOrHeight(1.0f);
    canvas.setSortingOrder(kAdCanvasOrder);
    canvasObj.AddComponent<engine::RectTransform>();

    // The component sits on an object of its own, apart from the views, so hiding a view does not
    // switch off the overlay that has to show it again.
    auto& overlay = scene.CreateObject("AdOverlay").AddComponent<AdOverlay>();
    overlay.closeByItself = closeByItself;
    GameObject& full = BuildFullScreen(scene, art, canvasObj, overlay);
    full.SetActive(false);
    overlay.fullScreen = &full;
    overlay.banner = &BuildBanner(scene, art, canvasObj, overlay);
    return overlay;
}

}  // namespace delve
