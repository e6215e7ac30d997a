#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The game's one source of randomness. Every range includes both of its ends. The generator
// lives in Random.cpp, so that the many files that draw numbers do not all parse <random>.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1);
    // A copy continues the same sequence independently of the original.
    Random(const Random& other);
    Random& operator=(const Random& other);
    ~Random();

    void reseed(std::uint64_t seed);
    // A whole number in min..max, both included (swapped if given backwards).
    int Range(int min, int max);
    // A real number in min..max, both included.
    float Range(float min, float max);
    // A uniform real number in 0..1, both included.
    float value();

  private:
    struct Generator;
    std::unique_ptr<Generator> gen_;
};

}  // namespace engine
