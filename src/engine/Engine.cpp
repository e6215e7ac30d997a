/*
 * Assembles headless services and drives the game frame by frame. Each step advances frame time
 * and the wall clock first, then lets ads and store catch up, and last runs the active scene, so
 * all three work from the same advanced time.
 */
#include "engine/Engine.hpp"

namespace engine {

Services Services::Headless(const std::filesystem::path& dataDir, std::uint64_t seed,
                            WallTime start) {
    Services s;
    s.platform = std::make_unique<HeadlessPlatform>(dataDir);
    s.clock = std::make_unique<SimulatedClock>(start);
    s.prefs = std::make_unique<Preferences>(dataDir / "prefs.json", *s.log);
    s.random.reseed(seed);
    return s;
}

Engine::Engine(Services services) : services_(std::move(services)), scenes_(*this) {}

Engine::~Engine() = default;

void Engine::Step(float realDelta) {
    scenes_.BeginFrame();
    time_.advance(realDelta);
    services_.clock->onFrame(realDelta);
    // What the device services owe by now reaches the game before the frame runs.
    const WallTime now = services_.clock->nowUtc();
    // Ads and store may be null; the clock may not.
    if (services_.ads) services_.ads->onFrame(now);
    if (services_.store) services_.store->onFrame(now);
    if (Scene* scene = scenes_.active()) scene->RunFrame();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Step(frameSeconds());
}

float Engine::frameSeconds() const {
    // A target of 50 gives 0.02 s; zero or a negative target falls back to 30, which also avoids
    // dividing by zero.
    return 1.0f / static_cast<float>(time_.targetFrameRate > 0 ? time_.targetFrameRate : 30);
}

}  // namespace engine
