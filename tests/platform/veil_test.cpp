/*
 * Holds VeilPixels to the exact bytes that SDL's software renderer produces for a blended
 * rectangle. Both start from the same test pattern, one is changed by VeilPixels and the other by
 * SDL, and then their whole memory is compared. The first test runs through colours and alphas on
 * the full picture, the second through rectangles of awkward size and place.
 */
#include "platform/sdl/Veil.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/OwnedSurface.hpp"

namespace {

// Every level of every channel appears: red runs along x, green along y, blue and
// alpha mix both.
void FillLevels(SDL_Surface& s) {
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < 256; ++x) {
            // The factors make alpha and blue run out of step with red and green, and the mask
            // wraps them into a byte. For x = 10 and y = 2, alpha is 76 and blue 20, so the pixel
            // is 0x4C0A0214.
            const auto a = static_cast<Uint32>((x * 7 + y * 3) & 0xFF);
            const auto b = static_cast<Uint32>((x + y * 5) & 0xFF);
            row[x] =
                (a << 24U) | (static_cast<Uint32>(x) << 16U) | (static_cast<Uint32>(y) << 8U) | b;
        }
    }
}

// Two 256 × 256 pictures of one format: ours for VeilPixels, theirs drawn on by the
// software renderer with blending on, the way the window fills a see-through rectangle.
struct VeilPair {
    explicit VeilPair(Uint32 format)
        : ours(delve::testing::MakeSurface(256, 256, format)),
          theirs(delve::testing::MakeSurface(256, 256, format)),
          renderer(theirs ? SDL_CreateSoftwareRenderer(theirs.get()) : nullptr,
                   SDL_DestroyRenderer) {
        if (renderer) SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    }
    [[nodiscard]] bool ready() const { return ours && theirs && renderer; }
    // Both pictures back to every level.
    void Reset() {
        FillLevels(*ours);
        FillLevels(*theirs);
    }
    [[nodiscard]] bool Same() const {
        // Compares whole rows, including the byte that RGB888 leaves unused, so that byte has to
        // match as well. The two pitches agree because both surfaces are made with the same width
        // and format.
        return std::memcmp(ours->pixels, theirs->pixels,
                           static_cast<std::size_t>(ours->pitch) * 256) == 0;
    }

    delve::testing::OwnedSurface ours;
    delve::testing::OwnedSurface theirs;
    // Must stay the last member: it draws into `theirs`, so it has to be built after it and
    // destroyed before it.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

TEST(Veil, GivesThePixelsOfTheRenderersOwnBlendedFill) {
    // The alpha of 0 is only a placeholder; the loop below sets each value from 1 to 254, leaving
    // out the two ends, where there is nothing to blend.
    const SDL_Color colors[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {200, 90, 17, 0}};
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        ASSERT_TRUE(delve::sdl::CanVeil(format));
        VeilPair pair(format);
        ASSERT_TRUE(pair.ready()) << SDL_GetError();
        for (SDL_Color color : colors) {
            for (int alpha = 1; alpha < 255; ++alpha) {
                color.a = static_cast<Uint8>(alpha);
                pair.Reset();
                delve::sdl::VeilPixels(pair.ours->pixels, pair.ours->pitch, 256, 256, format,
                                       color);
                SDL_SetRenderDrawColor(pair.renderer.get(), color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(pair.renderer.get(), nullptr);
                // SDL may queue drawing commands, so without the flush the comparison could read
                // pixels that are not filled yet.
                SDL_RenderFlush(pair.renderer.get());
                // ASSERT stops at the first mismatch, as one wrong rounding could otherwise fail
                // hundreds of the 1524 combinations.
                ASSERT_TRUE(pair.Same())
                    << SDL_GetPixelFormatName(format) << " colour " << int{color.r} << ","
                    << int{color.g} << "," << int{color.b} << " alpha " << alpha;
            }
        }
    }
    // A pixel of this format has two bytes, not four.
    EXPECT_FALSE(delve::sdl::CanVeil(SDL_PIXELFORMAT_RGB565));
}

// The window veils the rectangles that changed: any width, anywhere in the picture, and
// nothing outside them.
TEST(Veil, KeepsToTheRectangleItIsGiven) {
    // Single pixels in two corners, full height, full width, and widths such as 17, 33 and 251
    // that leave a remainder when pixels are handled in groups.
    const SDL_Rect rects[] = {{0, 0, 1, 1},    {255, 255, 1, 1}, {3, 5, 251, 7},
                              {1, 0, 17, 256}, {0, 9, 256, 2},   {200, 40, 33, 100}};
    const SDL_Color color{200, 90, 17, 77};
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        VeilPair pair(format);
        ASSERT_TRUE(pair.ready()) << SDL_GetError();
        SDL_SetRenderDrawColor(pair.renderer.get(), color.r, color.g, color.b, color.a);
        for (const SDL_Rect& r : rects) {
            pair.Reset();
            SDL_Surface& ours = *pair.ours;
            // The pointer goes to the rectangle's first pixel while the pitch stays that of the
            // whole picture, so each step down lands in the same column. Four is the byte size of
            // a pixel in both formats.
            delve::sdl::VeilPixels(static_cast<Uint8*>(ours.pixels) + r.y * ours.pitch + r.x * 4,
                                   ours.pitch, r.w, r.h, format, color);
            SDL_RenderFillRect(pair.renderer.get(), &r);
            SDL_RenderFlush(pair.renderer.get());
            EXPECT_TRUE(pair.Same()) << SDL_GetPixelFormatName(format) << " " << r.x << "," << r.y
                                     << " " << r.w << "×" << r.h;
        }
    }
}

}  // namespace
