#include "engine/platform/Random.hpp"

#include <utility>

namespace engine {

int Random::Range(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(gen_);
}

float Random::value() {
    // Dividing by the generator's maximum makes 1 reachable, unlike uniform_real_distribution.
    const auto raw = static_cast<double>(gen_() >> 11);
    constexpr double kMax = static_cast<double>((std::uint64_t{1} << 53) - 1);
    return static_cast<float>(raw / kMax);
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * value();
    // Rounding must never step outside the range.
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v < max ? max : (v > min ? min : v);
}

}  // namespace engine
