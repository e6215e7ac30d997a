/*
 * Blocks the given signals in the calling thread so they stay pending, lets Take collect them one
 * at a time, and restores the earlier mask at the end.
 */
#include "engine/platform/HeldSignals.hpp"

#include <pthread.h>

#include <ctime>

namespace engine {

HeldSignals::HeldSignals(std::initializer_list<int> signals) {
    sigemptyset(&held_);
    for (const int s : signals)
        sigaddset(&held_, s);
    pthread_sigmask(SIG_BLOCK, &held_, &previous_);
}

HeldSignals::~HeldSignals() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

std::optional<int> HeldSignals::Take() {
    // A zero timeout polls without waiting.
    const timespec now{0, 0};
    const int signal = sigtimedwait(&held_, nullptr, &now);
    if (signal < 0) return std::nullopt;
    return signal;
}

}  // namespace engine
