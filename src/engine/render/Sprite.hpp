#pragma once

#include <filesystem>
#include <memory>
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

// The file a sprite's pixels come from, shared by every copy of the sprite: an animation
// copies a sprite each time its frame changes, and copying a path allocates and copies
// each of its parts.
class SpriteFile {
  public:
    SpriteFile() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a sprite's file is set from a path
    SpriteFile(std::filesystem::path file)
        : file_(file.empty() ? nullptr
                             : std::make_shared<const std::filesystem::path>(std::move(file))) {}

    // The path, empty for a sprite without a picture.
    [[nodiscard]] const std::filesystem::path& get() const { return file_ ? *file_ : None(); }
    // NOLINTNEXTLINE(google-explicit-constructor): reads as the path it holds
    operator const std::filesystem::path&() const { return get(); }
    [[nodiscard]] bool empty() const { return !file_; }

    friend bool operator==(const SpriteFile& a, const SpriteFile& b) {
        return a.file_ == b.file_ || a.get() == b.get();
    }

  private:
    static const std::filesystem::path& None() {
        static const std::filesystem::path none;
        return none;
    }

    std::shared_ptr<const std::filesystem::path> file_;
};

// A picture known by name. The backend finds the pixels through `path` (and `region` for
// a cell of a sheet); a sprite without a path is drawn as a plain rectangle.
struct Sprite {
    std::string name;
    SpriteFile path;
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
