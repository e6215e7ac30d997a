#pragma once

// Pictures in memory that a test owns and SDL frees when the test is done with them.

#include <SDL.h>

#include <memory>

namespace delve::testing {

using OwnedSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A `w` × `h` picture of 32-bit `format`, empty when SDL cannot make it.
inline OwnedSurface MakeSurface(int w, int h, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface};
}

}  // namespace delve::testing
