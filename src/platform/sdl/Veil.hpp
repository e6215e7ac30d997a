#pragma once

#include <SDL.h>

namespace delve::sdl {

// Whether VeilPixels can work on pixels of `format`.
bool CanVeil(Uint32 format);

// Lays a see-through fill of `color` over `w` × `h` pixels of `format` in place, giving
// exactly the pixels the software renderer's own blended fill gives, with its arithmetic
// laid out in 16-bit vector lanes.
void VeilPixels(void* pixels, int pitch, int w, int h, Uint32 format, SDL_Color color);

}  // namespace delve::sdl
