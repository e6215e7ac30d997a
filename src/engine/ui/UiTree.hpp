#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vec.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;

// Where one object of a walk down a UI tree lies, worked out when first asked and then
// kept for the rest of the walk: the rectangles below it start from its answers rather
// than climbing the tree again.
class UiPlace {
  public:
    // `rt` is the object's rectangle (or nullptr); `up` the parent object's place, or
    // nullptr at the top of the walk.
    UiPlace(const RectTransform* rt, const UiPlace* up) : rt_(rt), up_(up) {}

    [[nodiscard]] const RectTransform* rectTransform() const { return rt_; }
    // As the rectangle's rect(), toCanvas() and canvasRect(); rt must be set.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] UiAffine toCanvas() const;
    [[nodiscard]] Rect canvasRect() const;

  private:
    // Whether the parent's answers can stand in for the rectangle's own climb.
    [[nodiscard]] bool fromParent() const { return up_ != nullptr && up_->rt_ != nullptr; }

    const RectTransform* rt_;
    const UiPlace* up_;
    mutable std::optional<Rect> rect_;
    mutable std::optional<UiAffine> toCanvas_;
};

// What the walk down a canvas tree has gathered by the time it reaches a graphic.
struct UiVisit {
    // Product of the canvas groups' alphas.
    float alpha = 1.0f;
    // False under a canvas group that lets touches through.
    bool blocksRaycasts = true;
    // The intersection of the masks above, in canvas space.
    std::optional<Rect> clip;
    // Where the graphic's object lies; valid during the visit only.
    const UiPlace* place = nullptr;

    // Takes in an enabled canvas group on the way down: it multiplies the alpha and can only
    // stop touches, unless it ignores the groups above.
    void Apply(const CanvasGroup& group);
};

// Visits every enabled graphic of an active object under `root`, in draw order: parents
// before children, earlier siblings before later ones (later ones are on top).
void VisitGraphics(const Canvas& root, const std::function<void(Graphic&, const UiVisit&)>& fn);

// The overlap of two rectangles (empty when they do not meet).
Rect Intersect(Rect a, Rect b);

}  // namespace engine
