#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vec.hpp"

namespace engine {

class Canvas;
class Image;
class Scene;
class Text;

// One thing to draw on a canvas, already placed: the backend only paints it.
struct UiDrawItem {
    // Exactly one of these is set.
    const Image* image = nullptr;
    const Text* text = nullptr;
    // Where, in canvas space (origin at the canvas centre, y up), scales applied.
    Rect rect;
    // The graphic's colour times its control's state tint, alpha times the groups'.
    Color color;
    // The masks' overlap, when a mask is above it.
    std::optional<Rect> clip;
    // Size factor from the scales above it (text grows with a pressed button).
    Vec2 scale{1.0f, 1.0f};
};

// Everything one canvas shows, bottom first.
struct UiDrawList {
    const Canvas* canvas = nullptr;
    std::vector<UiDrawItem> items;
};

// The draw lists of every root canvas, bottom canvas first. Invisible items (alpha 0,
// empty rectangles, empty texts) are left out.
std::vector<UiDrawList> BuildUiDrawLists(const Scene& scene);

}  // namespace engine
