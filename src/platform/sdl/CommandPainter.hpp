#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/sdl/DrawList.hpp"

namespace delve::sdl {

// Carries out a frame's drawing calls on the renderer inside some rectangles only. On a
// software renderer a stretched or tinted copy comes from a texture scaled and tinted
// once, so every frame's copies are plain blends (tinting costs the software blitter
// twice as much), and a copy cut by a rectangle paints exactly the pixels the whole copy
// would. Within a rectangle, nothing under the last opaque call that covers it is drawn.
class CommandPainter {
  public:
    explicit CommandPainter(SDL_Renderer& renderer);
    ~CommandPainter();
    CommandPainter(const CommandPainter&) = delete;
    CommandPainter& operator=(const CommandPainter&) = delete;

    // Whether what was drawn stays in the output from one frame to the next (true for
    // the software renderer), so a frame need only redraw what changed.
    [[nodiscard]] bool keepsPixels() const { return software_; }
    // Draws every call of `cmds` that reaches into one of `rects` (game-area pixels,
    // the renderer's viewport set to the game area), cut to that rectangle.
    void Paint(std::span<const DrawCmd> cmds, const std::vector<SDL_Rect>& rects);
    // Whether `cmd` paints all of its bounds opaque, as it is carried out (a stretched or
    // tinted copy is scaled and tinted first, so this may draw into other targets).
    bool Hides(const DrawCmd& cmd);
    // Frees scaled textures no frame has used for a while, and the oldest beyond a budget.
    void EndFrame();
    // The surface the renderer draws into while no texture is its target, or nullptr. Our
    // own copies drawn at partial alpha are blended into it by hand, exactly as the
    // renderer would blend them.
    void setOutput(SDL_Surface* surface) { output_ = surface; }

  private:
    struct ScaleKey {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{0, 0, 0, 0};
        int w = 0;
        int h = 0;
        SDL_Color tint{255, 255, 255, 255};
        friend bool operator==(const ScaleKey& a, const ScaleKey& b) {
            return a.texture == b.texture && a.src.x == b.src.x && a.src.y == b.src.y &&
                   a.src.w == b.src.w && a.src.h == b.src.h && a.w == b.w && a.h == b.h &&
                   a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b;
        }
    };
    struct ScaleKeyHash {
        std::size_t operator()(const ScaleKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
        std::size_t bytes = 0;
        // No pixel of it lets anything under it show.
        bool opaque = false;
        // Its pixels (ARGB8888), kept once it is drawn at partial alpha, and laid out for
        // blending by hand at the alpha and into the format it was last blended at.
        std::vector<Uint32> pixels;
        std::vector<Uint8> add;
        std::vector<Uint8> keep;
        Uint8 preparedAlpha = 0;
        Uint32 preparedFormat = 0;
    };
    // A call as it is carried out, whether it hides all it covers, and whether its texture
    // is a scaled copy of our own.
    struct Plain {
        DrawCmd cmd;
        bool opaque = false;
        bool ours = false;
        // The scaled copy, when its pixels are kept for blending by hand.
        Scaled* scaled = nullptr;
    };

    // The call `cmd` stands for, its copy made plain when it is stretched or tinted.
    Plain plain(const DrawCmd& cmd);
    // The scaled copy for `key`, made if need be, with its pixels kept when asked.
    Scaled* scaled(const ScaleKey& key, bool keepPixels);
    void draw(const Plain& plain, const SDL_Rect& clip);
    // Blends a copy of our own at its partial alpha into the output, inside `clip`. False
    // when the renderer must draw it.
    bool blendByHand(const Plain& plain, const SDL_Rect& clip);

    SDL_Renderer& renderer_;
    bool software_ = false;
    std::unordered_map<ScaleKey, Scaled, ScaleKeyHash> scaled_;
    std::vector<Plain> plain_;
    // This frame's rectangles cut into tiles.
    std::vector<SDL_Rect> tiles_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
    SDL_Surface* output_ = nullptr;
    // The renderer's viewport while a frame is painted.
    SDL_Rect viewport_{0, 0, 0, 0};
};

}  // namespace delve::sdl
