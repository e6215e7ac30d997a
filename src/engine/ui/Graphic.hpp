#pragma once

#include <string>

#include "engine/math/Vec.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class RectTransform;

// Where content sits inside its rectangle (text alignment, layout child alignment).
enum class TextAnchor {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight,
};
// 0 (left) .. 1 (right) for an anchor.
float HorizontalFraction(TextAnchor a);
// 0 (top) .. 1 (bottom) for an anchor.
float VerticalFractionFromTop(TextAnchor a);

// Something drawn in a UI rectangle. Shown while it is enabled and its object active;
// a raycast target also catches the pointer over its rectangle.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    // The rectangle it fills (the object's), or nullptr when it has none.
    [[nodiscard]] RectTransform* rectTransform() const;
};

// A sprite (or a plain colour when there is none) stretched over its rectangle.
class Image : public Graphic {
  public:
    enum class Type { simple, sliced, filled };

    Image() = default;
    explicit Image(Sprite s) : sprite_(std::move(s)) {}

    // The picture it shows.
    [[nodiscard]] const Sprite& sprite() const { return sprite_; }
    // Shows `s` from now on. A layout group sizes its children by their pictures, so a
    // picture of another size (or none) counts as a layout change.
    void setSprite(Sprite s);

    // sliced keeps the sprite's borders unstretched; filled shows `fillAmount` of it
    // from the left.
    Type type = Type::simple;
    float fillAmount = 1.0f;
    // Keeps the sprite's proportions inside the rectangle (centred).
    bool preserveAspect = false;

  private:
    Sprite sprite_;
};

// Text as the game wrote it, rich-text tags and all; the backend lays it out.
class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string t) : text(std::move(t)) {}

    std::string text;
    // Height of a line's font in canvas units.
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::upperLeft;
    // Breaks lines at the rectangle's width; off, lines run on.
    bool wrap = true;
    // Above 0, a line too long for the rectangle's width is drawn smaller, down to this
    // font size, rather than running past the edges.
    float minFontSize = 0.0f;
    // Line height as a factor of the font's.
    float lineSpacing = 1.0f;
    // Reads the tags; off, they show as written.
    bool richText = true;
    // Shows only the first N visible characters; negative shows all.
    int maxVisibleCharacters = -1;
    // How tall the backend last laid the text out, in canvas units: what a scrolling
    // view needs to know. 0 until drawn, and always 0 without a window.
    mutable float laidOutHeight = 0.0f;
};

// Clips what its subtree draws, and where it catches the pointer, to its rectangle.
class RectMask : public Component {};

}  // namespace engine
