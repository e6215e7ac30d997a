#pragma once

#include <functional>

namespace delve {

// The advertising front as the item effects see it. Until the ads are built in, the default
// has no advertisement ready: it tells the player so ("ALART_AdNotReady") and answers false.
class IAdFront {
  public:
    virtual ~IAdFront() = default;

    // Shows a rewarded advertisement (or an interstitial in its place) and runs `callback`
    // on the main loop when the reward is earned; false when nothing could be shown.
    virtual bool ShowRewardAd(std::function<void()> callback);
};

}  // namespace delve
