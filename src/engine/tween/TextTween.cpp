/*
 * Reveals a string by cutting it at byte offsets worked out once at startup, and calls the setter
 * only when the rounded count of visible units changes.
 */
#include "engine/tween/TextTween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/RichText.hpp"

namespace engine::tween {

TextTween::TextTween(Owner owner, std::function<void(const std::string&)> set, std::string text,
                     double duration)
    : TweenCore(owner), set_(std::move(set)), text_(std::move(text)) {
    duration_ = duration > 0.0 ? duration : 0.0;
}

void TextTween::startup() {
    cuts_ = RevealCuts(text_);
    shown_ = -1;
}

void TextTween::render(double position) {
    // cuts_ also has an entry for zero units, so six entries mean five units; half progress gives
    // 2.5, rounded to 3.
    const int total = static_cast<int>(cuts_.size()) - 1;
    const int visible = static_cast<int>(std::lround(eased(position) * static_cast<float>(total)));
    if (visible == shown_) return;
    shown_ = visible;
    // The back eases overshoot both ends; a reveal holds between nothing and everything.
    set_(text_.substr(0, cuts_[static_cast<std::size_t>(std::clamp(visible, 0, total))]));
}

}  // namespace engine::tween
