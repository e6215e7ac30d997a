/*
 * Turns the platform's safe rectangle into anchors, as fractions of the screen: on a screen 1000
 * wide, a safe x of 50 and width of 900 give 0.05 and 0.95.
 */
#include "ui/SafeArea.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace delve {

void SafeArea::Awake() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 screen = engine().platform().screenSize();
    // Guards the divisions below; the anchors then stay as they were.
    if (rt == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) return;
    const engine::Rect safe = engine().platform().safeArea();
    rt->setAnchors({safe.x / screen.x, safe.y / screen.y},
                   {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y});
}

}  // namespace delve
