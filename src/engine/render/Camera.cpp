/*
 * Converts between world units and screen pixels for an orthographic view and picks a scene's main
 * camera. Scale and centre are worked out at each call from the screen size, orthographicSize and
 * the object's position; no result is kept. A camera is on the scene's RenderList from waking to
 * destruction, and main reads that list once the scene is live.
 */
#include "engine/render/Camera.hpp"

#include "engine/Engine.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

void Camera::Awake() {
    scene().system<RenderList>().Enlist(*this);
}

void Camera::OnDestroy() {
    if (auto* list = scene().findSystem<RenderList>()) list->Delist(*this);
}

Vec2 Camera::pixelSize() const {
    return engine().platform().screenSize();
}

float Camera::pixelsPerUnit() const {
    // The view is 2 * orthographicSize units high: 480 pixels at size 7.5 give 32 per unit. The
    // fallback of 1 avoids dividing by a size of 0.
    return orthographicSize > 0.0f ? pixelSize().y / (2.0f * orthographicSize) : 1.0f;
}

Rect Camera::viewRect() const {
    const Vec2 px = pixelSize();
    const float ppu = pixelsPerUnit();
    const Vec3 c = transform().position();
    const float w = px.x / ppu;
    const float h = px.y / ppu;
    return {c.x - w / 2.0f, c.y - h / 2.0f, w, h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 px = pixelSize();
    const float ppu = pixelsPerUnit();
    const Vec3 c = transform().position();
    return {(world.x - c.x) * ppu + px.x / 2.0f, (world.y - c.y) * ppu + px.y / 2.0f,
            world.z - c.z};
}

// Undoes WorldToScreenPoint: on a 640x480 screen at 32 pixels per unit, with the camera at the
// origin, pixel (352, 240) is world (1, 0).
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 px = pixelSize();
    const float ppu = pixelsPerUnit();
    const Vec3 c = transform().position();
    return {(screen.x - px.x / 2.0f) / ppu + c.x, (screen.y - px.y / 2.0f) / ppu + c.y,
            screen.z + c.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 s = WorldToScreenPoint(world);
    const Vec2 px = pixelSize();
    return {s.x / px.x, s.y / px.y, s.z};
}

Camera* Camera::main(const Scene& scene) {
    Camera* first = nullptr;
    // Returns true only for an enabled tagged camera, which ends the search; the first other
    // enabled one is kept as the fallback.
    const auto consider = [&first](Camera* cam) {
        if (!cam->enabled()) return false;
        if (cam->gameObject().tag == "MainCamera") return true;
        if (first == nullptr) first = cam;
        return false;
    };
    // Until the scene is live its cameras have not woken, so only a search finds them.
    if (const auto* list = scene.findSystem<RenderList>(); list != nullptr && scene.isLive()) {
        for (Camera* cam : list->cameras()) {
            if (cam->gameObject().activeInHierarchy() && consider(cam)) return cam;
        }
        return first;
    }
    for (Camera* cam : scene.FindObjectsOfType<Camera>()) {
        if (consider(cam)) return cam;
    }
    return first;
}

}  // namespace engine
