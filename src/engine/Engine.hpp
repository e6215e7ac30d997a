#pragma once

#include <memory>

#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Random.hpp"
#include "engine/platform/StoreService.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/time/Time.hpp"

namespace engine {

// Everything the game asks of the outside world. The window, the headless run and each
// test assemble their own (a fake clock, a seeded random source, a temporary folder).
struct Services {
    // First, so the services built on it can keep a reference across moves.
    std::unique_ptr<Log> log = std::make_unique<Log>();
    std::unique_ptr<IPlatform> platform;
    std::unique_ptr<IWallClock> clock;
    std::unique_ptr<Preferences> prefs;
    Random random;
    // The ad network and the store; the game brings its simulated ones when none is set.
    // After the clock, which the simulated ones read.
    std::unique_ptr<IAdNetwork> ads;
    std::unique_ptr<IStoreService> store;

    // Headless services over `dataDir`: the simulated clock starting at `start`.
    static Services Headless(const std::filesystem::path& dataDir, std::uint64_t seed,
                             WallTime start);
};

// One running game: its services, its frame clock and its scenes. Every frame is a
// fixed step; the driver decides how fast frames follow one another.
class Engine {
  public:
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] const Time& time() const { return time_; }
    [[nodiscard]] Services& services() { return services_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] Log& log() { return *services_.log; }
    [[nodiscard]] Random& random() { return services_.random; }
    [[nodiscard]] IWallClock& clock() { return *services_.clock; }
    [[nodiscard]] Preferences& prefs() { return *services_.prefs; }
    [[nodiscard]] IPlatform& platform() { return *services_.platform; }

    // Runs one frame standing for `realDelta` seconds of real time.
    void Step(float realDelta);
    // Runs `frames` frames of 1 / targetFrameRate seconds each.
    void StepFrames(int frames);
    // The length of one frame at the target rate.
    [[nodiscard]] float frameSeconds() const;

    // Asks the driver to end the game after this frame (back button, window closed).
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

  private:
    Services services_;
    Time time_;
    SceneManager scenes_;
    bool quitRequested_ = false;
};

}  // namespace engine
