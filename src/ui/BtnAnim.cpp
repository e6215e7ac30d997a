/*
 * Sets the pressed scale at once on pointer down and returns to originalSize on up or exit, with
 * back_ holding the return tween.
 */
#include "ui/BtnAnim.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"

namespace delve {

void BtnAnim::OnPointerDown(const engine::PointerEventData& /*e*/) {
    // A return still running would keep changing the scale during the press.
    back_.Kill();
    transform().setLocalScale(originalSize * pressedSize);
}

void BtnAnim::OnPointerUp(const engine::PointerEventData& /*e*/) {
    scaleBack();
}

void BtnAnim::OnPointerExit(const engine::PointerEventData& /*e*/) {
    scaleBack();
}

void BtnAnim::scaleBack() {
    back_.Kill();
    if (duration <= 0.0f) {
        transform().setLocalScale(originalSize);
        return;
    }
    back_ = engine::tween::DOScale(transform(), originalSize, duration);
}

}  // namespace delve
