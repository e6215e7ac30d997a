#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.hpp"
#include "engine/time/Owner.hpp"
#include "engine/time/Routine.hpp"

namespace engine {

struct RoutineState;

// A handle to a started routine or delayed call; empty handles ignore every call.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    // Ends the routine where it stands; it never resumes again.
    void Stop();
    // True while the routine has work left and was neither stopped nor orphaned.
    [[nodiscard]] bool running() const;

  private:
    std::weak_ptr<RoutineState> state_;
};

// Runs the scene's routines after the components' Update. A wait begun during a frame
// counts from the next one, so waiting 1 s at 30 frames per second resumes 30 frames later.
class RoutineRunner : public SceneSystem {
  public:
    explicit RoutineRunner(Scene& scene);
    ~RoutineRunner() override;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs `routine` now up to its first wait, then every frame until it ends, it is
    // stopped or `owner` is destroyed.
    RoutineHandle Start(Owner owner, Routine routine);
    // Stops every routine `owner` started.
    void StopAll(const Object& owner);

    void Update() override;

  private:
    void resume(RoutineState& state);
    [[nodiscard]] bool ready(RoutineState& state, float delta, float realDelta) const;

    Scene& scene_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<RoutineState>> joining_;
    bool updating_ = false;
};

// Starts `routine` on the scene of `owner`, bound to its life.
RoutineHandle StartRoutine(Owner owner, Routine routine);

// Calls `fn` after `seconds` of game time (real time when `realTime`), unless `owner` is
// destroyed or the handle stopped first.
RoutineHandle DelayedCall(Owner owner, float seconds, std::function<void()> fn,
                          bool realTime = false);

}  // namespace engine
