/*
 * Draws whole and real numbers from one 64-bit Mersenne Twister, whose state moves on with each
 * draw, so the order of calls decides the results.
 */
#include "engine/platform/Random.hpp"

#include <random>
#include <utility>

namespace engine {

struct Random::Generator {
    std::mt19937_64 engine;
};

Random::Random(std::uint64_t seed)
    : gen_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::Random(const Random& other) : gen_(std::make_unique<Generator>(*other.gen_)) {}

Random& Random::operator=(const Random& other) {
    if (this != &other) *gen_ = *other.gen_;
    return *this;
}

Random::~Random() = default;

void Random::reseed(std::uint64_t seed) {
    gen_->engine.seed(seed);
}

int Random::Range(int min, int max) {
    // The distribution requires min <= max.
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(gen_->engine);
}

float Random::value() {
    // Dividing by the generator's maximum makes 1 reachable, unlike uniform_real_distribution.
    const auto raw = static_cast<double>(gen_->engine() >> 11);
    // The shift leaves 53 bits, which a double holds exactly, so raw runs from 0 to kMax.
    constexpr double kMax = static_cast<double>((std::uint64_t{1} << 53) - 1);
    return static_cast<float>(raw / kMax);
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * value();
    // Rounding must never step outside the range.
    if (min <= max) return v < min ? min : (v > max ? max : v);
    // Backwards ends work too: with min 5 and max 2, v falls from 5 towards 2.
    return v < max ? max : (v > min ? min : v);
}

}  // namespace engine
