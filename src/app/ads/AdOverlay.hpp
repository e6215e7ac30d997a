#pragma once

#include <functional>
#include <optional>

#include "engine/platform/AdNetwork.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class Text;
}

namespace delve {

// Where the simulated network draws: a full-screen ad over the whole game with its
// countdown and then its close button ("adCloseBtn"), and the banner ("bannerView") in
// the main screen's banner strip.
class AdOverlay : public engine::Component, public engine::IAdPresenter {
  public:
    // The view of a full-screen ad; hidden while none runs.
    engine::Ref<engine::GameObject> fullScreen;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    // Shown on rewarded ads only.
    engine::Ref<engine::Text> rewardHint;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::GameObject> closeBtn;
    // The banner, drawn in its strip while shown.
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::Text> bannerText;
    // Nobody is there to tap: a full-screen ad closes by itself when its countdown ends.
    bool closeByItself = false;

    void PresentFullScreen(FullScreen ad) override;
    void DismissFullScreen() override;
    void PresentBanner(engine::AdSize size, engine::AdPosition position,
                       std::function<void()> tap) override;
    void DismissBanner() override;

    // Closes the full-screen ad as the viewer's tap does, once its countdown is over.
    void Close();
    // The viewer tapped the banner.
    void TapBanner();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    std::optional<FullScreen> shown_;
    std::function<void()> bannerTap_;
};

// Builds the ad views on a canvas of their own above everything else; the banner goes
// into the object "bannerStrip" when the screen has one, else along the bottom edge.
AdOverlay& BuildAdOverlay(engine::Scene& scene, const kit::Art& art, bool closeByItself);

}  // namespace delve
