#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Animation.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

// Every picture and animation of the game, found by name. Loaded from the art folder
// (icons/, fx/, field/, ui/, anim/<name>/<k>.png with anim.json) or filled by hand in
// tests; only sizes and paths are kept, the backend loads the pixels it draws.
class SpriteLibrary {
  public:
    // Indexes the art folder from its index.txt when that reads, else from the files; a
    // missing folder gives an empty library.
    static SpriteLibrary Load(const std::filesystem::path& artDir);
    // Indexes the art folder from the files alone, opening every picture for its size.
    static SpriteLibrary Scan(const std::filesystem::path& artDir);

    // Adds (or replaces) a sprite of `folder` ("icons", "fx", "field", "ui", ...).
    void Add(const std::string& folder, Sprite sprite);
    // Adds (or replaces) an animation clip.
    void AddClip(AnimationClip clip);

    // The sprite called `name` in `folder`, or nullptr.
    [[nodiscard]] const Sprite* Find(const std::string& folder, const std::string& name) const;
    // The sprite called `name` in any folder (ui, field, fx, icons, then the rest), or nullptr.
    [[nodiscard]] const Sprite* Find(const std::string& name) const;
    // The sprite called `name`, or one of that name without a picture (drawn as a
    // rectangle) so a missing file shows up on screen instead of vanishing.
    [[nodiscard]] Sprite Get(const std::string& name) const;
    // Every sprite of `folder`, in name order.
    [[nodiscard]] std::vector<Sprite> Folder(const std::string& folder) const;

    // The clip called `name`, or nullptr.
    [[nodiscard]] const AnimationClip* FindClip(const std::string& name) const;
    // Every clip, in name order.
    [[nodiscard]] std::vector<std::string> ClipNames() const;
    // A controller called `name` holding the clips `clipNames` that exist (the first
    // one is its default); with no names it holds the clip called `name`.
    [[nodiscard]] std::shared_ptr<const AnimatorController> Controller(
        const std::string& name, const std::vector<std::string>& clipNames = {}) const;
    // One single-clip controller per clip, in name order.
    [[nodiscard]] std::vector<std::shared_ptr<const AnimatorController>> Controllers() const;

    // The inline sprite sheet of rich text ("<sprite=N>"), if the art has one.
    [[nodiscard]] const Sprite* textSprites() const { return Find("ui", "textsprites"); }
    // Cell N of the text sprite sheet (16x16, 8 per row); empty when out of the sheet.
    [[nodiscard]] Sprite TextSprite(int index) const;

    [[nodiscard]] bool empty() const { return folders_.empty() && clips_.empty(); }

    friend bool operator==(const SpriteLibrary&, const SpriteLibrary&) = default;

  private:
    std::map<std::string, std::map<std::string, Sprite>> folders_;
    std::map<std::string, AnimationClip> clips_;
};

// Width and height of a PNG file from its header, or false when it is no PNG.
bool ReadPngSize(const std::filesystem::path& path, int& width, int& height);

// Nine-slice borders by sprite name, from ui/slices.json: {"name": inset} (all four edges)
// or {"name": [l, b, r, t]}. Empty when the file is missing or unreadable.
std::map<std::string, SpriteBorder> ReadSlices(const std::filesystem::path& file);

}  // namespace engine
