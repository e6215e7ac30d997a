#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Text;
}

namespace delve::sdl {

class DrawList;
class Fonts;
class Textures;

// Lays out and draws UI texts with their rich-text runs. A layout is kept while the text,
// its box and its style stay the same, and each rendered stretch of text is a texture kept
// while some layout uses it, so a frame re-renders only what changed.
class TextRenderer {
  public:
    // `textSprites(n)` gives cell n of the inline sprite sheet (empty when there is none).
    TextRenderer(SDL_Renderer& renderer, Fonts& fonts, Textures& textures,
                 std::function<engine::Sprite(int)> textSprites);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws `text` inside `box` (window pixels), `pixelsPerUnit` pixels to a canvas unit,
    // in `color` where no tag sets one, into `out`. Tells the text how tall
    // it was laid out.
    void Draw(DrawList& out, const engine::Text& text, SDL_FRect box, float pixelsPerUnit,
              engine::Color color);
    // Frees what no frame has used for a while.
    void EndFrame();

  private:
    // A stretch of one style, or one inline sprite, placed relative to the box.
    struct Rendered;
    struct Piece {
        std::string text;
        int pixels = 0;
        int sprite = -1;
        std::optional<engine::Color> color;
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
        // Its texture once drawn: a texture outlives every layout that uses it.
        Rendered* rendered = nullptr;
    };
    struct Layout {
        std::vector<Piece> pieces;
        // Height of all the lines, in pixels.
        float height = 0.0f;
        long lastUsed = 0;
    };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        long lastUsed = 0;
    };
    // What a layout depends on besides the words: sizes in sixteenths of a pixel or unit.
    struct Shape {
        std::array<long, 6> sizes{};
        int alignment = 0;
        int maxVisible = 0;
        bool wrap = false;
        bool rich = false;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    // The text drawn at one place in a frame's order, and the layout it had: most texts
    // stay as they were, and comparing them costs less than building and hashing a key.
    struct Recent {
        std::string text;
        Shape shape;
        Layout* layout = nullptr;
    };

    // The layout of `text` in a box of `width` × `height` pixels, shrunk to fit its width
    // when the text asks for that.
    Layout build(const engine::Text& text, float width, float height, float pixelsPerUnit);
    // The layout at `pixelsPerUnit`; `widest` receives the widest line's width in pixels.
    Layout layOut(const engine::Text& text, float width, float height, float pixelsPerUnit,
                  float& widest);
    Rendered* render(Piece& piece);
    // The layout of `text` as drawn in `box`, from the last frame's when it is unchanged.
    Layout& layoutFor(const engine::Text& text, SDL_FRect box, float pixelsPerUnit);

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    Textures& textures_;
    std::function<engine::Sprite(int)> textSprites_;
    std::unordered_map<std::string, Layout> layouts_;
    std::unordered_map<std::string, Rendered> rendered_;
    // The key of the text being drawn, kept to spare an allocation per text per frame.
    std::string key_;
    // The widths of words measured at a size, by size and word: measuring a word costs a
    // shaping pass, and the font's glyphs are let go whenever another size is asked for.
    std::unordered_map<std::string, float> widths_;
    std::string widthKey_;
    // Last frame's texts in the order they were drawn, then this frame's so far.
    std::vector<Recent> recent_;
    std::size_t drawnTexts_ = 0;
    long frame_ = 0;
};

}  // namespace delve::sdl
