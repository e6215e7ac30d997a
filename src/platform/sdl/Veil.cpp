#include "platform/sdl/Veil.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace delve::sdl {

namespace {

// The renderer's own rounding: the colour is premultiplied by its alpha, what lies under
// it is kept by the rest, each cut down to whole levels.
unsigned Mul(unsigned a, unsigned b) {
    return a * b / 255U;
}

std::array<Uint32, 256> Table(Uint8 level, Uint8 alpha, int shift) {
    std::array<Uint32, 256> t{};
    const unsigned keep = 255U - alpha;
    const unsigned add = Mul(level, alpha);
    for (unsigned d = 0; d < 256; ++d)
        t[d] = (Mul(keep, d) + add) << static_cast<unsigned>(shift);
    return t;
}

}  // namespace

bool CanVeil(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

void VeilPixels(void* pixels, int pitch, int w, int h, Uint32 format, SDL_Color color) {
    const auto r = Table(color.r, color.a, 16);
    // Green and blue share a table, indexed by both their bytes at once.
    std::vector<Uint32> gb(1U << 16U);
    {
        const auto g = Table(color.g, color.a, 8);
        const auto b = Table(color.b, color.a, 0);
        for (std::size_t i = 0; i < gb.size(); ++i)
            gb[i] = g[i >> 8U] | b[i & 0xFFU];
    }
    // The alpha channel blends like the others, with the fill's alpha as its level; a
    // format without one has that byte cleared.
    std::array<Uint32, 256> a{};
    if (format == SDL_PIXELFORMAT_ARGB8888) {
        const unsigned keep = 255U - color.a;
        for (unsigned d = 0; d < 256; ++d)
            a[d] = (Mul(keep, d) + color.a) << 24U;
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 p = row[x];
            row[x] = a[p >> 24U] | r[(p >> 16U) & 0xFFU] | gb[p & 0xFFFFU];
        }
    }
}

}  // namespace delve::sdl
