#pragma once

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Scene;

// An orthographic camera looking down the z axis at its object's position. Screen points
// are in pixels of the game's screen (the letterboxed area), origin at the lower left,
// y up; viewport points run 0..1 over the same area.
class Camera : public Component {
  public:
    // Half the height of the view in world units.
    float orthographicSize = 7.5f;
    // What the screen is cleared to before the world is drawn.
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The screen's size in pixels (the platform's screen).
    [[nodiscard]] Vec2 pixelSize() const;
    // Screen pixels per world unit.
    [[nodiscard]] float pixelsPerUnit() const;
    // The world rectangle the camera shows.
    [[nodiscard]] Rect viewRect() const;

    // World point → screen pixels; z is the distance in front of the camera.
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels → world point at the given z of `screen` in front of the camera.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World point → 0..1 over the view.
    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 world) const;

    // The camera tagged "MainCamera", else the first active camera, else nullptr.
    static Camera* main(const Scene& scene);

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
