#pragma once

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace delve {

// Press feedback for a button: it grows at once when pressed and eases back to its
// resting scale over `duration` game seconds when released or left.
class BtnAnim : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerExitHandler {
  public:
    // Scale factor while pressed.
    float pressedSize = 1.1f;
    // Seconds to scale back; 0 snaps back at once.
    float duration = 0.0f;
    // The resting scale.
    engine::Vec3 originalSize = engine::Vec3::one();

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

  private:
    void scaleBack();

    engine::tween::Tween back_;
};

}  // namespace delve
