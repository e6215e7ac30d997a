/*
 * Holds a number within a range and places a fill and a handle to match. Setters and pointer input
 * all pass through set(), which constrains the value, stores it, moves the visuals and only then
 * tells the listeners, so they find the slider already up to date.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

float Slider::constrain(float v) const {
    // std::clamp needs its bounds in order, and the minimum may have been set above the maximum.
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    float out = std::clamp(v, lo, hi);
    if (whole_) out = std::round(out);
    return out;
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    const float next = constrain(v);
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value is unchanged, because the range may have moved: value 5 of 0..10
    // sits at 0.5, but at 0.25 once the maximum is 20, with no event sent.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(min_ + (max_ - min_) * t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    setFromPointer(e);
}

void Slider::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    onPointerUp.Invoke(e);
}

void Slider::OnDrag(const PointerEventData& e) {
    setFromPointer(e);
}

void Slider::setFromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    // The track is the area the handle (or else the fill) moves in.
    RectTransform* track = nullptr;
    // The parent is measured because the handle itself moves with the value.
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (track == nullptr) {
        if (RectTransform* f = fillRect.get()) track = f->parentRect();
    }
    if (track == nullptr) track = gameObject().GetComponent<RectTransform>();
    if (track == nullptr) return;
    Canvas* canvas = track->rootCanvas();
    if (canvas == nullptr) return;
    const Vec2 local = track->CanvasToLocal(canvas->ScreenToCanvas(e.position));
    const Rect r = track->rect();
    if (r.width <= 0.0f) return;
    // With a left edge of -50 and a width of 200, a local x of 0 gives 0.25.
    setNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // Anchors from 0 to t with no extra size make the fill cover exactly that share of its
        // parent's width.
        fill->setAnchors({0.0f, 0.0f}, {t, 1.0f});
        fill->setSizeDelta({0.0f, 0.0f});
        fill->setAnchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* handle = handleRect.get()) {
        // Both x anchors meet at t, and the size delta is left alone, so the handle keeps its own
        // width.
        handle->setAnchors({t, 0.0f}, {t, 1.0f});
        handle->setAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace engine
