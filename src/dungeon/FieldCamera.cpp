#include "dungeon/FieldCamera.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace delve {

void FieldCamera::Fit() {
    auto* cam = gameObject().GetComponent<engine::Camera>();
    const engine::Vec2 screen = engine().platform().screenSize();
    if (cam == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) return;
    const float aspect = screen.x / screen.y;
    cam->orthographicSize = std::max(baseSize, minWidth / (2.0f * aspect));
    engine::Vec3 pos = transform().localPosition();
    pos.y = cam->orthographicSize * (1.0f - 2.0f * groundLine);
    transform().setLocalPosition(pos);
}

}  // namespace delve
