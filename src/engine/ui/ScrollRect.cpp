/*
 * Slides a content rectangle within a view by changing its anchored y, which runs from 0 at the
 * top to scrollRange() at the bottom. Drag and wheel input both end in ScrollBy, which moves first
 * and then lets Clamp pull the content back within its ends. Without content the methods do
 * nothing.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

float ScrollRect::scrollRange() const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (c == nullptr || v == nullptr) return 0.0f;
    return std::max(0.0f, c->rect().height - v->rect().height);
}

float ScrollRect::verticalNormalizedPosition() const {
    const float range = scrollRange();
    const RectTransform* c = content.get();
    if (range <= 0.0f || c == nullptr) return 1.0f;
    // With content 500 high in a view of 300 the range is 200, so an anchored y of 50 gives 1 -
    // 0.25 = 0.75.
    return 1.0f - std::clamp(c->anchoredPosition().y / range, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float t) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const Vec2 pos = c->anchoredPosition();
    c->setAnchoredPosition({pos.x, (1.0f - std::clamp(t, 0.0f, 1.0f)) * scrollRange()});
}

void ScrollRect::ScrollBy(float dy) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const Vec2 pos = c->anchoredPosition();
    c->setAnchoredPosition({pos.x, pos.y + dy});
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const Vec2 pos = c->anchoredPosition();
    const float y = std::clamp(pos.y, 0.0f, scrollRange());
    if (y != pos.y) c->setAnchoredPosition({pos.x, y});
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    const RectTransform* v = view();
    const Canvas* canvas = v != nullptr ? v->rootCanvas() : nullptr;
    // Dividing by the canvas scale turns the pointer's movement into canvas units: at scale 2, a
    // delta of 10 scrolls by 5.
    if (canvas == nullptr) return;
    // Dragging up pulls the content up, showing what lies below.
    ScrollBy(e.delta.y / canvas->scale());
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    ScrollBy(-e.scrollDelta.y * scrollSensitivity);
}

}  // namespace engine
