#pragma once

#include <cstdint>

namespace engine {

// The frame clock every component reads. Game time is scaled by timeScale (the speed
// button); unscaled and real time are not.
struct Time {
    // Game seconds of the current frame (unscaled delta × timeScale).
    float deltaTime = 0.0f;
    // Real seconds of the current frame.
    float unscaledDeltaTime = 0.0f;
    // Global speed factor of game time; 0 pauses it.
    float timeScale = 1.0f;
    // Game seconds since the engine started.
    double time = 0.0;
    // Real seconds since the engine started, advanced once per frame.
    double unscaledTime = 0.0;
    // Real seconds since start-up.
    double realtimeSinceStartup = 0.0;
    // Frames run so far.
    std::int64_t frameCount = 0;
    // Frames per second the driver aims for.
    int targetFrameRate = 30;

    // Moves the clock on by one frame of `realDelta` seconds.
    void advance(float realDelta) {
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        time += deltaTime;
        unscaledTime += realDelta;
        realtimeSinceStartup += realDelta;
        ++frameCount;
    }
};

}  // namespace engine
