#include "ui/BtnAnim.hpp"

#include <algorithm>

#include "engine/scene/Transform.hpp"
#include "engine/time/Time.hpp"

namespace delve {

void BtnAnim::OnPointerDown(const engine::PointerEventData& /*e*/) {
    returning_ = false;
    transform().localScale = originalSize * pressedSize;
}

void BtnAnim::OnPointerUp(const engine::PointerEventData& /*e*/) {
    scaleBack();
}

void BtnAnim::OnPointerExit(const engine::PointerEventData& /*e*/) {
    scaleBack();
}

void BtnAnim::scaleBack() {
    if (duration <= 0.0f) {
        returning_ = false;
        transform().localScale = originalSize;
        return;
    }
    returning_ = true;
    elapsed_ = 0.0f;
    from_ = transform().localScale;
}

void BtnAnim::Update() {
    if (!returning_) return;
    elapsed_ += time().deltaTime;
    const float t = std::min(1.0f, elapsed_ / duration);
    // Eases out: quick at first, settling gently.
    const float k = 1.0f - (1.0f - t) * (1.0f - t);
    transform().localScale = from_ + (originalSize - from_) * k;
    if (t >= 1.0f) returning_ = false;
}

}  // namespace delve
