#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/SpriteLibrary.hpp"
#include "platform/sdl/Fonts.hpp"
#include "platform/sdl/TextRenderer.hpp"
#include "platform/sdl/Textures.hpp"

namespace engine {
class Image;
class Log;
class Scene;
struct Sprite;
}  // namespace engine

namespace delve::sdl {

// Paints one frame of a scene: the bars around the game area (if any), the main camera's
// sprites back to front, then every canvas, bottom first.
class FrameRenderer {
  public:
    FrameRenderer(SDL_Renderer& renderer, engine::Log& log, const std::string& language,
                  const engine::SpriteLibrary& sprites);

    // The game area of an output of `w` × `h` pixels: all of it for upright shapes from
    // 3:4 to 9:21, else the largest such area, centred.
    static SDL_Rect GameArea(int w, int h);

    // Draws `scene` (nothing but the bars when it is null) into `area` of the output.
    void Draw(engine::Scene* scene, SDL_Rect area);
    [[nodiscard]] bool hasFont() const { return fonts_.ok(); }

  private:
    void drawWorld(engine::Scene& scene);
    void drawCanvases(engine::Scene& scene);
    void drawSprite(const engine::Sprite& sprite, SDL_FRect dst, engine::Color color,
                    SDL_RendererFlip flip, double angle);
    void fill(SDL_FRect dst, engine::Color color);
    // A UI image: plain, nine-sliced (borders at one art pixel per canvas unit), filled
    // from the left, or fitted keeping its proportions.
    void drawImage(const engine::Image& image, SDL_FRect dst, float pixelsPerUnit,
                   engine::Color color);

    SDL_Renderer& renderer_;
    engine::Log& log_;
    const engine::SpriteLibrary& sprites_;
    Textures textures_;
    Fonts fonts_;
    TextRenderer text_;
    SDL_Rect area_{0, 0, 0, 0};
};

}  // namespace delve::sdl
