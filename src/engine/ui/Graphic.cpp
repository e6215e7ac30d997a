/*
 * Reports picture changes that can alter a layout, and turns anchors into fractions. The layout
 * code multiplies leftover room by such a fraction, so 40 spare units shift a centred child by 20
 * and a right or bottom one by the full 40.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Image::setSprite(Sprite s) {
    // What a layout reads of the picture: whether there is one, and its size.
    const bool resized = static_cast<bool>(s) != static_cast<bool>(sprite_) ||
                         s.width != sprite_.width || s.height != sprite_.height;
    // The comparison has to come before this move, which replaces the old picture and empties `s`.
    sprite_ = std::move(s);
    // Swapping between sprites of equal width and height leaves the layout alone.
    if (resized) gameObject().NoteLayoutChange();
}

float HorizontalFraction(TextAnchor a) {
    switch (a) {
        case TextAnchor::upperLeft:
        case TextAnchor::middleLeft:
        case TextAnchor::lowerLeft:
            return 0.0f;
        case TextAnchor::upperCenter:
        case TextAnchor::middleCenter:
        case TextAnchor::lowerCenter:
            return 0.5f;
        case TextAnchor::upperRight:
        case TextAnchor::middleRight:
        case TextAnchor::lowerRight:
            return 1.0f;
    }
    // Reached only by a value outside the enumerators, which then counts as left.
    return 0.0f;
}

float VerticalFractionFromTop(TextAnchor a) {
    switch (a) {
        case TextAnchor::upperLeft:
        case TextAnchor::upperCenter:
        case TextAnchor::upperRight:
            return 0.0f;
        case TextAnchor::middleLeft:
        case TextAnchor::middleCenter:
        case TextAnchor::middleRight:
            return 0.5f;
        case TextAnchor::lowerLeft:
        case TextAnchor::lowerCenter:
        case TextAnchor::lowerRight:
            return 1.0f;
    }
    return 0.0f;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

}  // namespace engine
