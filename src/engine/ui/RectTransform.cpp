/*
 * Works out where a UI rectangle lies from its anchors, pivot and size, and keeps the answer until
 * something it depends on changes. A query climbs the parent rectangles to the top, and each level
 * lays itself out inside the one above. Changes to anchors, pivot and size go through store(),
 * which drops the kept rectangles and reports the layout change. The pivot's position lives in the
 * transform, so code that reads or writes it syncs first, letting localPosition follow a moved
 * anchor point.
 */
#include "engine/ui/RectTransform.hpp"

#include <bit>
#include <cstdint>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Compares bit patterns, so storing the same NaN again counts as no change, which == would get
// wrong; 0.0 and -0.0 count as different.
bool Same(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

}  // namespace

void RectTransform::store(Vec2& field, Vec2 value) {
    if (Same(field, value)) return;
    field = value;
    forgetRects();
    gameObject().NoteLayoutChange();
}

void RectTransform::forgetRects() const {
    rectKnown_ = false;
    for (const GameObject* child : gameObject().children()) {
        // A child without a RectTransform ends the descent: refreshLinks() looks at the direct
        // parent only, so rectangles further down do not depend on this one.
        const auto* rt = child->GetComponent<RectTransform>();
        if (rt != nullptr && rt->rectKnown_) rt->forgetRects();
    }
}

void RectTransform::refreshLinks() const {
    // The raw pointers found here hold for one shape count only, so call this before reading
    // parentRect_ or ownCanvas_.
    const std::uint64_t shape = gameObject().scene().shapeChanges();
    if (linksKnown_ && linksShape_ == shape) return;
    const GameObject* p = gameObject().parent();
    parentRect_ = p != nullptr ? p->GetComponent<RectTransform>() : nullptr;
    ownCanvas_ = gameObject().GetComponent<Canvas>();
    linksShape_ = shape;
    linksKnown_ = true;
}

// A canvas with a rectangle above it is no root: its anchors place it like any other rectangle.
bool RectTransform::isCanvasRoot() const {
    refreshLinks();
    return parentRect_ == nullptr && ownCanvas_ != nullptr;
}

RectTransform* RectTransform::parentRect() const {
    refreshLinks();
    return parentRect_;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        // No early exit: later hits lie further out, so the last one wins.
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

Rect RectTransform::rect() const {
    const std::uint64_t shape = gameObject().scene().shapeChanges();
    // The shape is compared first: a canvas kept under an older shape may be gone.
    if (rectKnown_ && rectShape_ == shape &&
        (rectCanvas_ == nullptr || rectCanvas_->sizeVersion() == rectCanvasSize_))
        return rect_;
    refreshLinks();
    if (parentRect_ == nullptr && ownCanvas_ != nullptr) {
        const Vec2 size = ownCanvas_->size();
        // Centred on the origin whatever the pivot and anchors say: an 800 by 600 canvas gives
        // {-400, -300, 800, 600}.
        rect_ = {-size.x / 2.0f, -size.y / 2.0f, size.x, size.y};
        rectCanvas_ = ownCanvas_;
        rectCanvasSize_ = ownCanvas_->sizeVersion();
    } else if (parentRect_ != nullptr) {
        rect_ = rectIn(parentRect_->rect());
        // Read after parentRect_->rect() has run, which brings the parent's canvas and size
        // version up to date.
        rectCanvas_ = parentRect_->rectCanvas_;
        rectCanvasSize_ = parentRect_->rectCanvasSize_;
    } else {
        rect_ = rectIn(Rect{});
        rectCanvas_ = nullptr;
    }
    rectShape_ = shape;
    rectKnown_ = true;
    return rect_;
}

// With a parent 200 wide, anchors 0.25 to 0.75 and a sizeDelta of 10, w is 200 * 0.5 + 10 = 110; a
// pivot of 0.5 then puts the left edge at -55.
Rect RectTransform::rectIn(Rect parentRect) const {
    const Rect& p = parentRect;
    const float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    return anchorReferenceIn(parent != nullptr ? parent->rect() : Rect{});
}

// The pivot picks a point between the two anchors, so it matters only on an axis where they
// differ. sizeDelta plays no part.
Vec2 RectTransform::anchorReferenceIn(Rect parentRect) const {
    const Rect& p = parentRect;
    const Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                 anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

void RectTransform::sync() const {
    const RectTransform* parent = parentRect();
    syncIn(parent != nullptr ? parent->rect() : Rect{});
}

void RectTransform::syncIn(Rect parentRect) const {
    const Vec2 ref = anchorReferenceIn(parentRect);
    Vec3 local = transform().localPosition();
    if (!synced_) {
        // Whatever localPosition held before the rectangle existed counts as its offset.
        local.x += ref.x;
        local.y += ref.y;
        synced_ = true;
        transform().setLocalPosition(local);
    } else if (ref != lastReference_) {
        // Moves by the shift alone, so the anchored position survives: if the reference goes from
        // 100 to 150, a local x of 120 becomes 170 and the offset stays 20.
        local.x += ref.x - lastReference_.x;
        local.y += ref.y - lastReference_.y;
        transform().setLocalPosition(local);
    }
    lastReference_ = ref;
}

Vec2 RectTransform::anchoredPosition() const {
    if (isCanvasRoot()) return {};
    sync();
    const Vec3 local = transform().localPosition();
    return {local.x - lastReference_.x, local.y - lastReference_.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // Refreshes lastReference_, which the lines below build on; the position sync() may write is
    // then replaced in x and y, while z is kept.
    sync();
    Vec3 local = transform().localPosition();
    local.x = lastReference_.x + p.x;
    local.y = lastReference_.y + p.y;
    transform().setLocalPosition(local);
}

void RectTransform::setAnchorMin(Vec2 v) {
    setAnchors(v, anchorMax_);
}

void RectTransform::setAnchorMax(Vec2 v) {
    setAnchors(anchorMin_, v);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, because the offset is measured from the old reference point.
    const Vec2 pos = anchoredPosition();
    store(anchorMin_, min);
    store(anchorMax_, max);
    setAnchoredPosition(pos);
}

void RectTransform::setPivot(Vec2 v) {
    // When the anchors are apart, a new pivot moves the reference point, so the offset is saved
    // and put back here too.
    const Vec2 pos = anchoredPosition();
    store(pivot_, v);
    setAnchoredPosition(pos);
}

void RectTransform::setSizeDelta(Vec2 v) {
    store(sizeDelta_, v);
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 pos = anchoredPosition();
    return {pos.x - sizeDelta_.x * pivot_.x, pos.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 pos = anchoredPosition();
    return {pos.x + sizeDelta_.x * (1.0f - pivot_.x), pos.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::setOffsetMin(Vec2 v) {
    // Size shrinks by d while the pivot moves by d * (1 - pivot), which leaves offsetMax() where
    // it was. With pivot 0.5, pushing the left edge in by 10 takes 10 off the size and moves the
    // pivot 5.
    const Vec2 d = v - offsetMin();
    const Vec2 pos = anchoredPosition();
    store(sizeDelta_, sizeDelta_ - d);
    setAnchoredPosition({pos.x + d.x * (1.0f - pivot_.x), pos.y + d.y * (1.0f - pivot_.y)});
}

void RectTransform::setOffsetMax(Vec2 v) {
    // The mirror of setOffsetMin(): size grows by d and the pivot moves by d * pivot, so the
    // lower-left corner stays put.
    const Vec2 d = v - offsetMax();
    const Vec2 pos = anchoredPosition();
    store(sizeDelta_, sizeDelta_ + d);
    setAnchoredPosition({pos.x + d.x * pivot_.x, pos.y + d.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = axis == Axis::horizontal ? 0 : 1;
    const RectTransform* parent = parentRect();
    const Rect p = parent != nullptr ? parent->rect() : Rect{};
    const float parentSize = a == 0 ? p.width : p.height;
    Vec2 sized = sizeDelta_;
    // Solves rectIn() for sizeDelta: a 300 wide result in a 400 wide parent with anchors 0 to 1
    // needs 300 - 400 = -100.
    At(sized, a) = size - parentSize * (Get(anchorMax_, a) - Get(anchorMin_, a));
    store(sizeDelta_, sized);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int a = (edge == RectEdge::top || edge == RectEdge::bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::top || edge == RectEdge::right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vec2 min = anchorMin_;
    Vec2 max = anchorMax_;
    At(min, a) = anchor;
    At(max, a) = anchor;
    setAnchors(min, max);
    Vec2 sized = sizeDelta_;
    // Both anchors now coincide on this axis, so sizeDelta is the whole size.
    At(sized, a) = size;
    store(sizeDelta_, sized);
    Vec2 pos = anchoredPosition();
    const float pv = Get(pivot_, a);
    // Measures from the edge to the pivot: inset 10, size 50 and pivot 0.5 give 35 from the left
    // or bottom, -35 from the right or top. The other axis keeps its position.
    At(pos, a) = fromEnd ? -inset - size * (1.0f - pv) : inset + size * pv;
    setAnchoredPosition(pos);
}

UiAffine RectTransform::toCanvas() const {
    // The root's own position and scale are left out, since its local space is canvas space.
    if (isCanvasRoot()) return {};
    const RectTransform* parent = parentRect();
    if (parent == nullptr) return toCanvasIn(UiAffine{}, Rect{});
    return toCanvasIn(parent->toCanvas(), parent->rect());
}

UiAffine RectTransform::toCanvasIn(const UiAffine& parentToCanvas, Rect parentRect) const {
    const UiAffine& up = parentToCanvas;
    // Must come before localPosition is read, or the result would use the parent's old anchor
    // point. This const method can therefore write to the transform.
    syncIn(parentRect);
    const Vec3 local = transform().localPosition();
    const Vec3 scale = transform().localScale();
    // Scales multiply down the tree, and the parent's map carries the pivot: under scale 2 and
    // offset 10, a local x of 5 with scale 3 gives scale 6 and offset 20.
    return {{up.scale.x * scale.x, up.scale.y * scale.y}, up.apply({local.x, local.y})};
}

Rect RectTransform::canvasRect() const {
    const Rect r = rect();
    return toCanvas().map(r);
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    return toCanvas().invert(canvasPoint);
}

}  // namespace engine
