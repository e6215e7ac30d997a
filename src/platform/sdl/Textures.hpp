#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Log;
}

namespace delve::sdl {

// Picture files loaded once into textures, by path. A file that cannot be loaded is
// reported once and then drawn as a rectangle by the caller.
class Textures {
  public:
    Textures(SDL_Renderer& renderer, engine::Log& log) : renderer_(renderer), log_(log) {}
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // The texture of `path`, or nullptr when it cannot be loaded.
    SDL_Texture* Get(const std::filesystem::path& path);
    // Says once per sprite name that it has no picture and is drawn as a rectangle.
    void ReportMissing(const std::string& spriteName);

  private:
    using Loaded = std::unordered_map<std::string, SDL_Texture*>;
    // A path object asked for lately and its entry. Copies of a sprite share one path
    // object, so the same objects come back frame after frame: checking one against its
    // entry's name reads less memory than hashing the name and walking a bucket.
    struct Recent {
        const std::filesystem::path* path = nullptr;
        const Loaded::value_type* entry = nullptr;
    };

    SDL_Renderer& renderer_;
    engine::Log& log_;
    // By the path's own string: every sprite of every frame looks its picture up here, and
    // comparing paths part by part was a tenth of the window's frame.
    Loaded loaded_;
    std::array<Recent, 256> recent_{};
    std::set<std::string> reported_;
};

}  // namespace delve::sdl
