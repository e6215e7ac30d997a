#include "engine/tween/TextTween.hpp"

#include <cmath>

#include "engine/ui/RichText.hpp"

namespace engine::tween {

TextTween::TextTween(Owner owner, std::function<void(const std::string&)> set, std::string text,
                     double duration)
    : TweenCore(owner), set_(std::move(set)), text_(std::move(text)) {
    duration_ = duration > 0.0 ? duration : 0.0;
}

void TextTween::startup() {
    total_ = VisibleLength(text_);
    shown_ = -1;
}

void TextTween::render(double position) {
    const int visible = static_cast<int>(std::lround(eased(position) * static_cast<float>(total_)));
    if (visible == shown_) return;
    shown_ = visible;
    set_(RevealPrefix(text_, visible));
}

}  // namespace engine::tween
