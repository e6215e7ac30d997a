/*
 * Compares the hand-written blend with SDL's own blit, byte for byte, over a range of alpha values
 * and two destination formats. For each alpha, PrepareAtAlpha turns the source into two buffers
 * and BlendPrepared applies them to one underlay, while SDL_BlitSurface paints the same source on
 * an identical second underlay.
 */
#include "platform/sdl/AlphaCopy.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/OwnedSurface.hpp"

namespace {

using delve::testing::MakeSurface;
using delve::testing::OwnedSurface;

// A picture where the source's alpha runs along x and its red along y, so every pair of
// them appears, over an underlay whose levels run the other ways.
void FillPair(SDL_Surface& src, SDL_Surface& dst) {
    for (Uint32 y = 0; y < 256; ++y) {
        // Rows are reached through the pitch, which counts bytes, so the pointer is stepped as
        // Uint8 before it is used as pixels.
        auto* s = reinterpret_cast<Uint32*>(static_cast<Uint8*>(src.pixels) + y * src.pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + y * dst.pitch);
        for (Uint32 x = 0; x < 256; ++x) {
            // The mask wraps the other channels so that their levels mix: at x 100 and y 10 green
            // is 310 & 255 = 54.
            s[x] = (x << 24U) | (y << 16U) | (((x * 3 + y) & 0xFFU) << 8U) | ((x + y * 7) & 0xFFU);
            d[x] = (((x * 5 + y) & 0xFFU) << 24U) | (((x + y * 3) & 0xFFU) << 16U) |
                   (((255 - x) & 0xFFU) << 8U) | ((x * 11 + y * 13) & 0xFFU);
        }
    }
}

TEST(AlphaCopy, GivesThePixelsOfTheRenderersOwnCopyAtThatAlpha) {
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        ASSERT_TRUE(delve::sdl::CanBlendAtAlpha(format));
        const OwnedSurface src = MakeSurface(256, 256, SDL_PIXELFORMAT_ARGB8888);
        const OwnedSurface ours = MakeSurface(256, 256, format);
        const OwnedSurface theirs = MakeSurface(256, 256, format);
        ASSERT_TRUE(src && ours && theirs) << SDL_GetError();
        SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
        for (int alpha = 0; alpha < 256; alpha += alpha < 4 || alpha > 250 ? 1 : 9) {
            // Both underlays are filled again because the previous alpha was blended into them;
            // they must start out equal for the comparison to mean anything.
            FillPair(*src, *ours);
            FillPair(*src, *theirs);
            SDL_SetSurfaceAlphaMod(src.get(), static_cast<Uint8>(alpha));
            SDL_BlitSurface(src.get(), nullptr, theirs.get(), nullptr);
            // Each buffer holds four bytes for each of the 65536 pixels.
            std::vector<Uint8> add(256 * 256 * 4);
            std::vector<Uint8> keep(add.size());
            // The source is passed as one run of pixels, which relies on its rows of 256 x 4 =
            // 1024 bytes having no padding between them.
            delve::sdl::PrepareAtAlpha(static_cast<const Uint32*>(src->pixels), 256 * 256, format,
                                       static_cast<Uint8>(alpha), add.data(), keep.data());
            delve::sdl::BlendPrepared(add.data(), keep.data(), 256, ours->pixels, ours->pitch, 256,
                                      256);
            // Going row by row leaves any row padding out of the comparison and lets a failure
            // name its row.
            for (int y = 0; y < 256; ++y) {
                const auto* a = static_cast<const Uint8*>(ours->pixels) + y * ours->pitch;
                const auto* b = static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch;
                ASSERT_EQ(std::memcmp(a, b, 256 * 4), 0)
                    << SDL_GetPixelFormatName(format) << " alpha " << alpha << " row " << y;
            }
        }
    }
}

}  // namespace
