#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace delve::sdl {

// One drawing call of a frame, in game-area pixels, with its position already cut to
// whole pixels the way the renderer cuts it, so two equal calls paint equal pixels.
struct DrawCmd {
    enum class Kind : std::uint8_t { fill, copy, copyEx };
    Kind kind = Kind::fill;
    SDL_Texture* texture = nullptr;
    bool hasSrc = false;
    SDL_Rect src{0, 0, 0, 0};
    SDL_Rect dst{0, 0, 0, 0};
    // A turned or mirrored copy keeps its exact place: the renderer turns it about its
    // unrounded centre.
    SDL_FRect exactDst{0, 0, 0, 0};
    // The fill's colour, or the texture's colour and alpha modulation.
    SDL_Color color{255, 255, 255, 255};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    double angle = 0.0;
    bool hasClip = false;
    SDL_Rect clip{0, 0, 0, 0};
    // Every pixel the call can change (derived from the rest, so not compared).
    SDL_Rect bounds{0, 0, 0, 0};

    friend bool operator==(const DrawCmd& a, const DrawCmd& b);
};

// A frame's drawing calls in order, collected before anything is drawn so the frame can
// be compared with the one before it. Calls that cannot change a pixel are left out.
class DrawList {
  public:
    // Starts a frame for a game area of `w` × `h` pixels, with no clip.
    void Reset(int w, int h);
    // Clips the calls that follow to `clip` (nullptr: the whole area).
    void SetClip(const SDL_Rect* clip);
    void Fill(SDL_FRect dst, SDL_Color color);
    // `src` nullptr: the whole texture; `mod` is its colour and alpha modulation.
    void Copy(SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst, SDL_Color mod);
    // A copy turned by `angle` degrees clockwise about its centre and mirrored by `flip`.
    void CopyEx(SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst, SDL_Color mod,
                double angle, SDL_RendererFlip flip);

    [[nodiscard]] const std::vector<DrawCmd>& commands() const { return cmds_; }
    // Hands the calls over, leaving the list empty for the next frame.
    std::vector<DrawCmd> Take() { return std::move(cmds_); }
    // Reuses the storage of an old frame's calls.
    void Recycle(std::vector<DrawCmd> storage);

  private:
    // Adds `cmd` with its bounds cut to the clip and the area, unless nothing is left.
    void push(DrawCmd cmd);

    std::vector<DrawCmd> cmds_;
    SDL_Rect area_{0, 0, 0, 0};
    bool hasClip_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

// Whether a call paints every pixel of its bounds with nothing showing through.
using HidesBelow = std::function<bool(const DrawCmd&)>;

// At most `maxRects` rectangles of `area` that hold every pixel a frame drawn from
// `after` can differ in from one drawn from `before`: the bounds of the calls outside
// the longest run of calls the two frames share in order, less those that a later
// shared call hides whole (`hides`, when given, tells which calls can). The whole area
// when the frames differ in too many calls to be worth comparing.
std::vector<SDL_Rect> DirtyRects(const std::vector<DrawCmd>& before,
                                 const std::vector<DrawCmd>& after, SDL_Rect area,
                                 std::size_t maxRects, const HidesBelow& hides = {});

}  // namespace delve::sdl
