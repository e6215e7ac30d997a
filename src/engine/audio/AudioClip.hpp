#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound known by name and length; the mixer finds the samples through `path`.
struct AudioClip {
    std::string name;
    // Seconds of one play.
    float length = 0.0f;
    std::filesystem::path path;

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
