#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness. Every range includes both of its ends.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

    void reseed(std::uint64_t seed) { gen_.seed(seed); }
    // A whole number in min..max, both included (swapped if given backwards).
    int Range(int min, int max);
    // A real number in min..max, both included.
    float Range(float min, float max);
    // A uniform real number in 0..1, both included.
    float value();

  private:
    std::mt19937_64 gen_;
};

}  // namespace engine
