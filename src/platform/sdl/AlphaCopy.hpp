#pragma once

#include <SDL.h>

#include <cstddef>

namespace delve::sdl {

// Whether copies at partial alpha can be blended by hand into pixels of `format`.
bool CanBlendAtAlpha(Uint32 format);

// Lays `n` pixels of `src` (ARGB8888) out for blending at `alpha` into pixels of `format`:
// for each byte as it lies in memory, the level it adds (`add`) and the share of the byte
// under it that stays (`keep`), n × 4 of each.
void PrepareAtAlpha(const Uint32* src, std::size_t n, Uint32 format, Uint8 alpha, Uint8* add,
                    Uint8* keep);

// Blends `w` × `h` pixels so prepared (`srcPitch` pixels a row) over `dst` (`dstPitch` bytes
// a row), giving exactly the pixels of the software renderer's own copy at that alpha,
// which goes through a general blitter at many times the cost.
void BlendPrepared(const Uint8* add, const Uint8* keep, int srcPitch, void* dst, int dstPitch,
                   int w, int h);

}  // namespace delve::sdl
