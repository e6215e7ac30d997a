#pragma once

#include <string_view>

namespace delve {

// The four ad unit identifiers of one ad kind, as the build configures them.
struct AdUnits {
    std::string_view android;
    std::string_view ios;
    std::string_view testAndroid;
    std::string_view testIos;

    // The Android test unit in test mode, the Android production unit otherwise.
    [[nodiscard]] std::string_view pick(bool testMode) const {
        return testMode ? testAndroid : android;
    }
};

inline constexpr AdUnits kBannerUnits{"delve-android-banner", "delve-ios-banner",
                                      "delve-test-android-banner", "delve-test-ios-banner"};
inline constexpr AdUnits kInterstitialUnits{"delve-android-interstitial", "delve-ios-interstitial",
                                            "delve-test-android-interstitial",
                                            "delve-test-ios-interstitial"};
inline constexpr AdUnits kRewardedUnits{"delve-android-rewarded", "delve-ios-rewarded",
                                        "delve-test-android-rewarded", "delve-test-ios-rewarded"};

}  // namespace delve
