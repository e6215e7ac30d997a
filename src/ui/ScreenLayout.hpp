#pragma once

// The bands of the portrait main screen, in canvas units of the 480-unit-high canvas
// measured from its bottom edge. The canvas matches the screen's height, so the bands
// keep their heights on every shape and stretch to its width.
namespace delve::layout {

inline constexpr float kScreenHeight = 480.0f;
// Kept free for the banner advertisement.
inline constexpr float kBannerHeight = 50.0f;
inline constexpr float kFooterTop = kBannerHeight + 48.0f;
inline constexpr float kShortcutTop = kFooterTop + 48.0f;
// The battle log sits between the shortcut bar and the ground.
inline constexpr float kLogBottom = kShortcutTop + 2.0f;
inline constexpr float kLogTop = 212.0f;
inline constexpr float kGroundLine = 222.0f;
inline constexpr float kHeaderHeight = 44.0f;
// The coins and crystals at the header's left, icons and counters.
inline constexpr float kHeaderCurrencyWidth = 100.0f;
inline constexpr float kStatusHeight = 50.0f;
inline constexpr float kStatusBottom = kScreenHeight - kHeaderHeight - kStatusHeight;
// The main pages of the footer menu open over the field and the log.
inline constexpr float kPageBottom = kShortcutTop;
inline constexpr float kPageTop = kStatusBottom;

}  // namespace delve::layout
