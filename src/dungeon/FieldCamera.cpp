/*
 * Fits the camera's size and height to the screen's shape, and skips the work while neither the
 * inputs nor the camera have changed since the last fit.
 */
#include "dungeon/FieldCamera.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace delve {

namespace {

// Equal to the bit, as the transform tells a move: -0 is not 0.
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

void FieldCamera::Fit() {
    engine::Camera* cam = camera_.get();
    if (cam == nullptr) {
        cam = gameObject().GetComponent<engine::Camera>();
        camera_ = cam;
    }
    const engine::Vec2 screen = engine().platform().screenSize();
    if (cam == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) return;
    if (stillFitted(*cam, screen)) return;
    const float aspect = screen.x / screen.y;
    // On a 400 by 1000 screen the aspect is 0.4, so a minWidth of 7.6 needs 7.6 / 0.8 = 9.5, which
    // beats a baseSize of 7.5. With groundLine 0.25 the height becomes 4.75, a quarter of the view
    // above its bottom edge.
    cam->orthographicSize = std::max(baseSize, minWidth / (2.0f * aspect));
    engine::Vec3 pos = transform().localPosition();
    pos.y = cam->orthographicSize * (1.0f - 2.0f * groundLine);
    transform().setLocalPosition(pos);
    fitted_ = {screen, baseSize, minWidth, groundLine, cam->orthographicSize, pos.y};
    hasFit_ = true;
}

bool FieldCamera::stillFitted(const engine::Camera& cam, engine::Vec2 screen) const {
    // The camera's own size and height are compared too, so a change made elsewhere brings a new
    // fit.
    return hasFit_ && Same(screen.x, fitted_.screen.x) && Same(screen.y, fitted_.screen.y) &&
           Same(baseSize, fitted_.baseSize) && Same(minWidth, fitted_.minWidth) &&
           Same(groundLine, fitted_.groundLine) && Same(cam.orthographicSize, fitted_.size) &&
           Same(transform().localPosition().y, fitted_.height);
}

}  // namespace delve
