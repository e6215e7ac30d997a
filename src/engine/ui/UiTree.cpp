#include "engine/ui/UiTree.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

void Visit(const GameObject& obj, UiVisit state, const UiPlace* parentPlace,
           const std::function<void(Graphic&, const UiVisit&)>& fn) {
    if (!obj.activeSelf() || obj.isDestroyed()) return;
    // The remembered single lookups tell cheaply whether a full search is worth it.
    if (obj.GetComponent<CanvasGroup>() != nullptr) {
        for (const CanvasGroup* g : obj.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups) {
                state.alpha = g->alpha;
                state.blocksRaycasts = g->blocksRaycasts;
            } else {
                state.alpha *= g->alpha;
                state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            }
        }
    }
    const UiPlace place(obj.GetComponent<RectTransform>(), parentPlace);
    state.place = &place;
    if (const auto* mask = obj.GetComponent<RectMask>(); mask != nullptr && mask->enabled()) {
        if (place.rectTransform() != nullptr) {
            const Rect r = place.canvasRect();
            state.clip = state.clip ? Intersect(*state.clip, r) : r;
        }
    }
    if (obj.GetComponent<Graphic>() != nullptr) {
        for (Graphic* g : obj.GetComponents<Graphic>()) {
            if (g->enabled()) fn(*g, state);
        }
    }
    // Snapshot: a callback may reorder or add children.
    std::vector<GameObject*> kids = obj.children();
    for (const GameObject* child : kids)
        Visit(*child, state, &place, fn);
}

}  // namespace

void VisitGraphics(const Canvas& root, const std::function<void(Graphic&, const UiVisit&)>& fn) {
    if (!root.gameObject().activeInHierarchy()) return;
    UiVisit state;
    // Groups above the canvas still count.
    if (const GameObject* p = root.gameObject().parent()) {
        state.alpha = GroupAlpha(*p);
        state.blocksRaycasts = GroupBlocksRaycasts(*p);
    }
    Visit(root.gameObject(), state, nullptr, fn);
}

Rect UiPlace::rect() const {
    if (!rect_) rect_ = fromParent() ? rt_->rectIn(up_->rect()) : rt_->rect();
    return *rect_;
}

UiAffine UiPlace::toCanvas() const {
    if (!toCanvas_)
        toCanvas_ = fromParent() ? rt_->toCanvasIn(up_->toCanvas(), up_->rect()) : rt_->toCanvas();
    return *toCanvas_;
}

Rect UiPlace::canvasRect() const {
    const Rect r = rect();
    return toCanvas().map(r);
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
