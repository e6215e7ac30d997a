/*
 * Drives coroutines from the scene's frame loop. Start takes over a coroutine, runs it to its
 * first wait and keeps its state in a list; Update then asks ready whether that wait is over and
 * resumes the routine if so. Stopping only sets a flag, and the sweep at the end of Update drops
 * finished states, which destroys their coroutines. Handles hold weak pointers, so they read as
 * not running once the state is gone.
 */
#include "engine/time/RoutineRunner.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace engine {

namespace {

// Float frame times rarely add up exactly: three frames of 1/30 s are a 0.1 s wait.
constexpr double kTimeSlack = 1e-5;

// `fn` is taken by value and so lives in the coroutine's frame until the wait ends; destroying the
// coroutine earlier drops it uncalled.
Routine CallLater(float seconds, bool realTime, std::function<void()> fn) {
    if (realTime) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    fn();
}

}  // namespace

// One started routine: its coroutine and where its current wait stands.
struct RoutineState {
    // Owns the coroutine from here on; a copy would destroy the same frame twice, hence the
    // deleted copies.
    RoutineState(Owner o, Routine::Handle c) : owner(o), coroutine(c) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (coroutine) coroutine.destroy();
    }

    [[nodiscard]] bool finished() const { return stopped || coroutine.done(); }

    Owner owner;
    Routine::Handle coroutine;
    // The frame in which the current wait began; it counts from the frame after.
    std::int64_t waitFrom = 0;
    double waited = 0.0;
    bool stopped = false;
};

void RoutineHandle::Stop() {
    // Only a flag, because a routine may stop itself through its handle, and a coroutine must not
    // be destroyed while it is executing.
    if (auto state = state_.lock()) state->stopped = true;
}

bool RoutineHandle::running() const {
    auto state = state_.lock();
    return state && !state->finished() && state->owner.alive();
}

RoutineRunner::RoutineRunner(Scene& scene) : scene_(scene) {}

RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Owner owner, Routine routine) {
    Routine::Handle coroutine = routine.release();
    if (!coroutine || !owner.alive()) {
        // release() has already taken the coroutine from `routine`, so nothing else would free it.
        if (coroutine) coroutine.destroy();
        return {};
    }
    auto state = std::make_shared<RoutineState>(owner, coroutine);
    RoutineHandle handle(state);
    resume(*state);
    if (state->finished()) return handle;  // already ran to its end; the handle reads stopped
    (updating_ ? joining_ : routines_).push_back(std::move(state));
    return handle;
}

void RoutineRunner::StopAll(const Object& owner) {
    for (auto* list : {&routines_, &joining_}) {
        for (auto& state : *list) {
            if (state->owner.object() == &owner) state->stopped = true;
        }
    }
}

void RoutineRunner::resume(RoutineState& state) {
    state.coroutine.resume();
    // The coroutine has just stored its next wait in the promise, so the count for that wait
    // starts afresh here.
    state.waitFrom = scene_.engine().time().frameCount;
    state.waited = 0.0;
}

bool RoutineRunner::ready(RoutineState& state, float delta, float realDelta) const {
    RoutineWait& wait = state.coroutine.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            state.waited += delta;
            return state.waited + kTimeSlack >= wait.seconds;
        case RoutineWait::Kind::RealSeconds:
            state.waited += realDelta;
            return state.waited + kTimeSlack >= wait.seconds;
        case RoutineWait::Kind::Until:
            // An empty condition counts as met, since calling an empty std::function throws.
            return !wait.until || wait.until();
    }
    return true;
}

void RoutineRunner::Update() {
    const Time& time = scene_.engine().time();
    updating_ = true;
    // Routines started while this loop runs wait in joining_, so the list holds still.
    for (auto& state : routines_) {
        if (state->finished()) continue;
        if (!state->owner.alive()) {
            state->stopped = true;
            continue;
        }
        // A wait begun in frame 10 is first tested in frame 11, even when Start ran earlier in
        // frame 10 than this Update.
        if (state->waitFrom >= time.frameCount) continue;
        if (ready(*state, time.deltaTime, time.unscaledDeltaTime)) resume(*state);
    }
    updating_ = false;
    std::erase_if(routines_, [](const auto& state) { return state->finished(); });
    // Moved over after the sweep, so a routine stopped while it waited here is dropped by the next
    // Update.
    for (auto& state : joining_)
        routines_.push_back(std::move(state));
    joining_.clear();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return owner.scene().system<RoutineRunner>().Start(owner, std::move(routine));
}

RoutineHandle DelayedCall(Owner owner, float seconds, std::function<void()> fn, bool realTime) {
    return StartRoutine(owner, CallLater(seconds, realTime, std::move(fn)));
}

}  // namespace engine
