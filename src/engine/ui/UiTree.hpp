#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vec.hpp"

namespace engine {

class Canvas;
class Graphic;

// What the walk down a canvas tree has gathered by the time it reaches a graphic.
struct UiVisit {
    // Product of the canvas groups' alphas.
    float alpha = 1.0f;
    // False under a canvas group that lets touches through.
    bool blocksRaycasts = true;
    // The intersection of the masks above, in canvas space.
    std::optional<Rect> clip;
};

// Visits every enabled graphic of an active object under `root`, in draw order: parents
// before children, earlier siblings before later ones (later ones are on top).
void VisitGraphics(const Canvas& root, const std::function<void(Graphic&, const UiVisit&)>& fn);

// The overlap of two rectangles (empty when they do not meet).
Rect Intersect(Rect a, Rect b);

}  // namespace engine
