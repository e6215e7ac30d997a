#pragma once

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Camera;
}

namespace delve {

// Keeps the whole walk from the entrance to the exit in view on narrow screens: below the
// width the field needs, the main camera backs off (a larger view) while the ground line
// stays at the height the screen's layout gives it.
class FieldCamera : public engine::Component {
  public:
    // The view of a screen wide enough: half its height in world units.
    float baseSize = 7.5f;
    // World units the view must show across.
    float minWidth = 7.6f;
    // Where the ground line (world y = 0) falls, as a share of the screen's height from
    // the bottom.
    float groundLine = 0.5f;

    // Sets the camera's view and height for the screen's current shape.
    void Fit();

  protected:
    void Awake() override { Fit(); }
    // The window may change shape at any frame.
    void LateUpdate() override { Fit(); }

  private:
    // What the last fit read and wrote: while all of it still holds, fitting again would
    // write the same view and height.
    struct Fitted {
        engine::Vec2 screen;
        float baseSize = 0.0f;
        float minWidth = 0.0f;
        float groundLine = 0.0f;
        float size = 0.0f;
        float height = 0.0f;
    };

    // Whether the camera still shows what the last fit gave it for these settings.
    [[nodiscard]] bool stillFitted(const engine::Camera& cam, engine::Vec2 screen) const;

    engine::Ref<engine::Camera> camera_;
    Fitted fitted_;
    bool hasFit_ = false;
};

}  // namespace delve
