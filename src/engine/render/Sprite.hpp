#pragma once

#include <filesystem>
#include <string>

#include "engine/math/Vec.hpp"

namespace engine {

// Edges of a picture that keep their size when it is stretched (nine-slice), in pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    friend bool operator==(SpriteBorder, SpriteBorder) = default;
    [[nodiscard]] bool empty() const { return left + bottom + right + top <= 0.0f; }
};

// A picture known by name. The backend finds the pixels through `path` (and `region` for
// a cell of a sheet); a sprite without a path is drawn as a plain rectangle.
struct Sprite {
    std::string name;
    std::filesystem::path path;
    // Size in pixels.
    int width = 0;
    int height = 0;
    // The part of the file this sprite covers, in pixels from the top-left; empty = all.
    Rect region;
    SpriteBorder border;
    float pixelsPerUnit = 32.0f;

    // False for the empty sprite (nothing to draw).
    explicit operator bool() const { return !name.empty(); }
    // Width and height in world units.
    [[nodiscard]] Vec2 worldSize() const {
        return {static_cast<float>(width) / pixelsPerUnit,
                static_cast<float>(height) / pixelsPerUnit};
    }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
