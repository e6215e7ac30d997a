#include "platform/sdl/AlphaCopy.hpp"

#include <array>

namespace delve::sdl {

namespace {

// The same loop laid out twice as wide on processors with AVX2, picked once at load.
#if defined(__x86_64__) && defined(__GNUC__)
#define DELVE_ALPHA_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define DELVE_ALPHA_CLONES
#endif

// A byte d under the copy becomes keep·d / 255 + add, the first part cut down to a whole
// level. The added part scaled by 255 joins it in one division whose dividend never passes
// 255·255, so all of it stays in 16-bit lanes.
DELVE_ALPHA_CLONES void BlendRow(const Uint8* add, const Uint8* keep, Uint8* dst, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = static_cast<Uint8>(static_cast<Uint16>(dst[i] * keep[i] + 255 * add[i]) /
                                    static_cast<Uint16>(255));
}

}  // namespace

bool CanBlendAtAlpha(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

void PrepareAtAlpha(const Uint32* src, std::size_t n, Uint32 format, Uint8 alpha, Uint8* add,
                    Uint8* keep) {
    // The renderer's arithmetic: the source's alpha is scaled by the modulation and its
    // colour premultiplied by that, each cut down to a whole level. A format without alpha
    // reads its own as opaque and writes it cleared.
    const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    for (std::size_t i = 0; i < n; ++i) {
        const Uint32 p = src[i];
        const unsigned a = (p >> 24U) * alpha / 255U;
        // Channels counted from the pixel's lowest bits: blue, green, red, alpha.
        const std::array<unsigned, 4> adds{(p & 0xFFU) * a / 255U, ((p >> 8U) & 0xFFU) * a / 255U,
                                           ((p >> 16U) & 0xFFU) * a / 255U, withAlpha ? a : 0U};
        const std::array<unsigned, 4> keeps{255U - a, 255U - a, 255U - a,
                                            withAlpha ? 255U - a : 0U};
        for (std::size_t c = 0; c < 4; ++c) {
            const std::size_t byte = i * 4 + (SDL_BYTEORDER == SDL_LIL_ENDIAN ? c : 3 - c);
            add[byte] = static_cast<Uint8>(adds[c]);
            keep[byte] = static_cast<Uint8>(keeps[c]);
        }
    }
}

void BlendPrepared(const Uint8* add, const Uint8* keep, int srcPitch, void* dst, int dstPitch,
                   int w, int h) {
    const auto n = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(y) * srcPitch * 4;
        BlendRow(add + from, keep + from,
                 static_cast<Uint8*>(dst) + static_cast<std::ptrdiff_t>(y) * dstPitch, n);
    }
}

}  // namespace delve::sdl
