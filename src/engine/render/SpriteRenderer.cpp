#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

Rect SpriteRenderer::worldBounds() const {
    const Vec3 pos = transform().position();
    const Vec3 scale = transform().lossyScale();
    const Vec2 size = sprite.worldSize();
    const float w = size.x * std::abs(scale.x);
    const float h = size.y * std::abs(scale.y);
    return {pos.x - w / 2.0f, pos.y - h / 2.0f, w, h};
}

std::vector<SpriteRenderer*> SpritesInDrawOrder(const Scene& scene) {
    std::vector<SpriteRenderer*> found;
    for (SpriteRenderer* r : scene.FindObjectsOfType<SpriteRenderer>()) {
        if (r->enabled() && r->sprite) found.push_back(r);
    }
    // Stable: equal keys keep the creation order the scene lists them in.
    std::stable_sort(found.begin(), found.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform().position().z > b->transform().position().z;
    });
    return found;
}

}  // namespace engine
