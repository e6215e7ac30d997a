#include "platform/sdl/Veil.hpp"

#include <array>
#include <cstddef>

namespace delve::sdl {

namespace {

// The bytes one pass of the inner loop works on: sixteen pixels, short enough that the
// compiler keeps the lanes' factors in registers and lays the pass out in vector lanes.
constexpr std::size_t kBlock = 64;
using Lanes = std::array<Uint16, kBlock>;

// The renderer's own rounding: the colour is premultiplied by its alpha, what lies under
// it is kept by the rest, each cut down to whole levels.
unsigned Mul(unsigned a, unsigned b) {
    return a * b / 255U;
}

// A byte d of the picture becomes keep·d / 255 + add, both cut down. With the added part
// scaled by 255 that is one division, (keep·d + 255·add) / 255, whose dividend never
// passes 255·255: all of it stays in 16-bit lanes.
Uint8 Blend(Uint8 d, Uint16 keep, Uint16 add) {
    return static_cast<Uint8>(static_cast<Uint16>(d * keep + add) / 255U);
}

// The same loop twice as wide on processors with AVX2, picked once when the program loads.
#if defined(__x86_64__) && defined(__GNUC__)
#define DELVE_VEIL_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define DELVE_VEIL_CLONES
#endif

DELVE_VEIL_CLONES void BlendRows(void* pixels, int pitch, int w, int h, Lanes keep, Lanes add) {
    const auto n = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        Uint8* row = static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
        std::size_t i = 0;
        for (; i + kBlock <= n; i += kBlock)
            for (std::size_t j = 0; j < kBlock; ++j)
                row[i + j] = Blend(row[i + j], keep[j], add[j]);
        for (std::size_t j = 0; j < n - i; ++j)
            row[i + j] = Blend(row[i + j], keep[j], add[j]);
    }
}

}  // namespace

bool CanVeil(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

void VeilPixels(void* pixels, int pitch, int w, int h, Uint32 format, SDL_Color color) {
    const unsigned keep = 255U - color.a;
    // The alpha channel blends like the others, with the fill's alpha as its level; a
    // format without one has that byte cleared.
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    const std::array<unsigned, 4> channelKeep{keep, keep, keep, alpha ? keep : 0U};
    const std::array<unsigned, 4> channelAdd{Mul(color.b, color.a), Mul(color.g, color.a),
                                             Mul(color.r, color.a), alpha ? color.a : 0U};
    Lanes keepLanes{};
    Lanes addLanes{};
    for (std::size_t j = 0; j < kBlock; ++j) {
        // Channels counted from the pixel's lowest bits, bytes as they lie in memory.
        const std::size_t byte = j % 4;
        const std::size_t channel = SDL_BYTEORDER == SDL_LIL_ENDIAN ? byte : 3 - byte;
        keepLanes[j] = static_cast<Uint16>(channelKeep[channel]);
        addLanes[j] = static_cast<Uint16>(255U * channelAdd[channel]);
    }
    BlendRows(pixels, pitch, w, h, keepLanes, addLanes);
}

}  // namespace delve::sdl
