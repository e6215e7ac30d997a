#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rx/Observable.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/Owner.hpp"

namespace engine::rx {

// Drives the scene's frame streams and timers after the components' Update, in the
// order they were subscribed. A subscription made during a frame starts with the next.
class UpdateStreams : public SceneSystem {
  public:
    explicit UpdateStreams(Scene& scene) : scene_(scene) {}

    // Calls `observer` once per frame with the frame number.
    void AddEveryUpdate(Observer<std::int64_t> observer);
    // Ticks `observer` `due` seconds from now, then every `period` seconds (once only
    // when `period` is negative), counting ticks from 0.
    void AddTimer(Observer<std::int64_t> observer, double due, double period, bool realTime);

    void Update() override;

  private:
    struct Entry {
        Observer<std::int64_t> observer;
        bool everyFrame = false;
        bool realTime = false;
        double due = 0.0;
        double period = 0.0;
        double waited = 0.0;
        std::int64_t ticks = 0;
        std::int64_t startFrame = 0;
    };

    void tick(Entry& entry, double delta);

    Scene& scene_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

// A value (the frame number) every frame while `owner` lives.
Observable<std::int64_t> EveryUpdate(Owner owner);

// Ticks 0, 1, 2, ... every `period` seconds of game time (real time when `realTime`);
// the first tick comes one period after subscribing. Ends with `owner`.
Observable<std::int64_t> Interval(Owner owner, float period, bool realTime = false);

// One tick (0) `due` seconds after subscribing, then the subscription ends. Ends with
// `owner` if that comes first.
Observable<std::int64_t> Timer(Owner owner, float due, bool realTime = false);

}  // namespace engine::rx
