#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Canvas;

// Which way a size or an inset runs.
enum class Axis { horizontal, vertical };
// A side of the parent rectangle.
enum class RectEdge { left, right, top, bottom };

// Scale then move: how a UI object's local space maps into its canvas's space (UI
// objects are never rotated).
struct UiAffine {
    Vec2 scale{1.0f, 1.0f};
    Vec2 offset;

    [[nodiscard]] Vec2 apply(Vec2 p) const {
        return {p.x * scale.x + offset.x, p.y * scale.y + offset.y};
    }
    // The rectangle that `r` maps onto.
    [[nodiscard]] Rect map(Rect r) const {
        const Vec2 a = apply({r.x, r.y});
        const Vec2 b = apply({r.x + r.width, r.y + r.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    [[nodiscard]] Vec2 invert(Vec2 p) const {
        return {scale.x != 0.0f ? (p.x - offset.x) / scale.x : 0.0f,
                scale.y != 0.0f ? (p.y - offset.y) / scale.y : 0.0f};
    }
};

// The rectangle of a UI object, placed relative to its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of itself), the pivot's offset from the
// anchor point and the size beyond the anchors' span. All in canvas units.
//
// The object's transform localPosition holds the pivot relative to the parent's pivot,
// so moves and tweens of the transform move the rectangle; when the parent's rectangle
// changes, the anchored position is kept and localPosition follows.
class RectTransform : public Component {
  public:
    RectTransform() = default;

    [[nodiscard]] Vec2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 anchorMax() const { return anchorMax_; }
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    [[nodiscard]] Vec2 sizeDelta() const { return sizeDelta_; }
    // Changing anchors, pivot or size keeps the anchored position.
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);

    // The pivot's offset from the anchor reference point.
    [[nodiscard]] Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // The lower-left corner relative to the lower-left anchor.
    [[nodiscard]] Vec2 offsetMin() const;
    void setOffsetMin(Vec2 v);
    // The upper-right corner relative to the upper-right anchor.
    [[nodiscard]] Vec2 offsetMax() const;
    void setOffsetMax(Vec2 v);

    // The rectangle in local space (origin at the pivot).
    [[nodiscard]] Rect rect() const;
    // Makes the size along `axis` equal `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins one side to the parent's `edge` at distance `inset`, `size` long along it.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The parent's rectangle component, or nullptr at the top of a UI tree.
    [[nodiscard]] RectTransform* parentRect() const;
    // The outermost canvas this rectangle belongs to, or nullptr.
    [[nodiscard]] Canvas* rootCanvas() const;
    // Maps local points into the root canvas's space (centred on the canvas).
    [[nodiscard]] UiAffine toCanvas() const;
    // The rectangle in the root canvas's space, scales included.
    [[nodiscard]] Rect canvasRect() const;
    // A point of the root canvas's space in this rectangle's local space.
    [[nodiscard]] Vec2 CanvasToLocal(Vec2 canvasPoint) const;

    // rect() and toCanvas() of a rectangle under a parent rectangle, from the parent's
    // rect() and toCanvas(): a walk down the tree works each out once instead of once per
    // rectangle below it.
    [[nodiscard]] Rect rectIn(Rect parentRect) const;
    [[nodiscard]] UiAffine toCanvasIn(const UiAffine& parentToCanvas, Rect parentRect) const;

  private:
    [[nodiscard]] bool isCanvasRoot() const;
    [[nodiscard]] Vec2 anchorReference() const;
    [[nodiscard]] Vec2 anchorReferenceIn(Rect parentRect) const;
    // Stores a new value of one of the rectangle's own fields, telling the scene (and the
    // rectangles kept below) when it really changed.
    void store(Vec2& field, Vec2 value);
    // Finds the parent rectangle and the own canvas again if the tree changed shape.
    void refreshLinks() const;
    // Drops the kept rectangle of this one and of every kept one below it.
    void forgetRects() const;
    // Moves localPosition along when the parent's rectangle moved the anchor point.
    void sync() const;
    void syncIn(Rect parentRect) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    mutable Vec2 lastReference_;
    mutable bool synced_ = false;

    // The parent rectangle and own canvas, found under this count of shape changes.
    mutable std::uint64_t linksShape_ = 0;
    mutable bool linksKnown_ = false;
    mutable RectTransform* parentRect_ = nullptr;
    mutable const Canvas* ownCanvas_ = nullptr;
    // rect() as last worked out: under this count of shape changes and, inside a canvas,
    // this size version of the canvas at the top. A kept rectangle implies kept ones all
    // the way up, so forgetting can stop where none is kept.
    mutable Rect rect_;
    mutable bool rectKnown_ = false;
    mutable std::uint64_t rectShape_ = 0;
    mutable const Canvas* rectCanvas_ = nullptr;
    mutable std::uint64_t rectCanvasSize_ = 0;
};

}  // namespace engine
