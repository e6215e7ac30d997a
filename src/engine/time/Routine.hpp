#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine is waiting for; set by the awaitables below.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
};

// A behaviour spread over several frames, written as a coroutine:
//
//     Routine Blink() {
//         co_await WaitForSeconds(0.5f);
//         ...
//     }
//
// Nothing runs until it is handed to StartRoutine, which runs it at once up to its first
// wait and then resumes it from the scene's frame loop. Write routines as functions or
// member functions taking what they need by value: a capturing lambda's captures are gone
// by the time the routine resumes.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Gives up the coroutine to whoever runs it from now on.
    [[nodiscard]] Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// The awaiter behind every wait: it records the wait in the routine's promise.
struct RoutineAwaiter {
    RoutineWait wait;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time: follows the time scale, so a scale of 0 pauses it.
inline RoutineAwaiter WaitForSeconds(float seconds) {
    return {{RoutineWait::Kind::GameSeconds, seconds, {}}};
}

// Waits `seconds` of real time, whatever the time scale.
inline RoutineAwaiter WaitForSecondsRealtime(float seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}

// Resumes on the next frame.
inline RoutineAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0, {}}};
}

// Resumes on the first later frame at which `condition` holds.
inline RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}

}  // namespace engine
