/*
 * Keeps a renderer on its scene's render list from Awake to OnDestroy, and turns the renderers
 * into a back-to-front order for drawing. The sort keys are copied into plain records first, so
 * comparing two renderers never goes back to their transforms. The overload that returns a vector
 * sorts through the other one and keeps only the pointers.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderList.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

Rect SpriteRenderer::worldBounds() const {
    const Vec3 pos = transform().position();
    const Vec3 scale = transform().lossyScale();
    // A negative scale mirrors the picture, so its sign is dropped to keep the size positive: a
    // 2x1 sprite at (10, 5) with scale (-3, 1) gives {7, 4.5, 6, 1}.
    const Vec2 size = sprite_.worldSize();
    const float w = size.x * std::abs(scale.x);
    const float h = size.y * std::abs(scale.y);
    return {pos.x - w / 2.0f, pos.y - h / 2.0f, w, h};
}

void SpriteRenderer::Awake() {
    scene().system<RenderList>().Enlist(*this);
}

void SpriteRenderer::OnDestroy() {
    if (auto* list = scene().findSystem<RenderList>()) list->Delist(*this);
}

std::vector<SpriteRenderer*> SpritesInDrawOrder(const Scene& scene) {
    std::vector<SpriteInOrder> sorted;
    SpritesInDrawOrder(scene, sorted);
    std::vector<SpriteRenderer*> found;
    found.reserve(sorted.size());
    for (const SpriteInOrder& s : sorted)
        found.push_back(s.renderer);
    return found;
}

void SpritesInDrawOrder(const Scene& scene, std::vector<SpriteInOrder>& out) {
    out.clear();
    const auto add = [&out](SpriteRenderer* r) {
        out.push_back({r->sortingOrder, r->transform().position().z, r});
    };
    // Until the scene is live its renderers have not woken, so only a search finds them.
    if (const auto* list = scene.findSystem<RenderList>(); list != nullptr && scene.isLive()) {
        for (SpriteRenderer* r : list->renderers()) {
            // Renderers stay listed from Awake to OnDestroy, even while disabled or on an inactive
            // object, so both states are checked here.
            if (r->enabled() && r->sprite() && r->gameObject().activeInHierarchy()) add(r);
        }
    } else {
        for (SpriteRenderer* r : scene.FindObjectsOfType<SpriteRenderer>()) {
            if (r->enabled() && r->sprite()) add(r);
        }
    }
    // Stable: equal keys keep the creation order the scene lists them in.
    std::stable_sort(out.begin(), out.end(), [](const SpriteInOrder& a, const SpriteInOrder& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.z > b.z;
    });
}

}  // namespace engine
