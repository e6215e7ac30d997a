#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiDraw.hpp"
#include "platform/sdl/CommandPainter.hpp"
#include "platform/sdl/DrawList.hpp"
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
// sprites back to front, then every canvas, bottom first. The frame's calls are compared
// with the last frame's first; where the output keeps its pixels, only the rectangles
// they differ in are drawn again.
class FrameRenderer {
  public:
    // `pixelFormat` is that of the picture the renderer draws into when it has no window
    // (a window's own surface says what it is); `output` is that picture, when it is a
    // surface the renderer was made for.
    FrameRenderer(SDL_Renderer& renderer, engine::Log& log, const std::string& language,
                  const engine::SpriteLibrary& sprites, Uint32 pixelFormat,
                  SDL_Surface* output = nullptr);

    // The game area of an output of `w` × `h` pixels: all of it for upright shapes from
    // 3:4 to 9:21, else the largest such area, centred.
    static SDL_Rect GameArea(int w, int h);

    // Draws `scene` (nothing but the bars when it is null) into `area` of the output.
    void Draw(engine::Scene* scene, SDL_Rect area);
    // Whether the output keeps what was drawn between frames (the software renderer).
    [[nodiscard]] bool keepsPixels() const { return painter_.keepsPixels(); }
    // Makes the next frame draw everything, as when the output lost what it showed.
    void Invalidate() {
        whole_ = true;
        under_.reset();
        veiledUnder_.reset();
    }
    // The rectangles of the output the last frame drew, in output pixels.
    [[nodiscard]] const std::vector<SDL_Rect>& drawnRects() const { return drawn_; }
    [[nodiscard]] bool hasFont() const { return fonts_.ok(); }

  private:
    // Paints the frame where it changed when a see-through fill covers the whole area:
    // what lies under it is kept in a picture of its own, kept up to date where it changes,
    // so a fading fill costs a copy and the fill instead of redrawing every layer.
    // `fromOutput`: the output shows the last frame, which had no veil.
    void paintVeiled(std::size_t veil, SDL_Rect local, bool fromOutput);
    // The picture the veil is laid over, made when first needed.
    SDL_Texture* veiledCopy(SDL_Rect local);
    // Copies the game area of the output into the picture kept under the veil.
    bool copyOutputUnder(SDL_Rect local);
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
    CommandPainter painter_;
    DrawList list_;
    std::vector<DrawCmd> last_;
    std::vector<SDL_Rect> dirty_;
    std::vector<SDL_Rect> drawn_;
    // This frame's world sprites in draw order, its storage kept between frames.
    std::vector<engine::SpriteInOrder> drawOrder_;
    engine::UiDrawPlan uiPlan_;
    Uint32 pixelFormat_;
    // The window the renderer draws into, or the surface it was made for (else nullptr).
    SDL_Window* window_ = nullptr;
    SDL_Surface* output_;
    // The calls under the veil as last painted into `under_`, and this frame's.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> under_{nullptr, SDL_DestroyTexture};
    // That picture with the veil laid over it.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> veiledUnder_{nullptr, SDL_DestroyTexture};
    std::vector<DrawCmd> lastUnder_;
    std::vector<DrawCmd> underNow_;
    std::vector<DrawCmd> veiled_;
    // Whether the last frame was painted through a veil.
    bool veiledLast_ = false;
    SDL_Rect lastArea_{0, 0, 0, 0};
    SDL_Point lastOutput_{0, 0};
    bool whole_ = true;
};

}  // namespace delve::sdl
