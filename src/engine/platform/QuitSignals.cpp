/*
 * Blocks SIGTERM and SIGINT on construction, polls for a pending one in Take with a zero timeout,
 * and restores the earlier signal mask on destruction.
 */
#include "engine/platform/QuitSignals.hpp"

#include <pthread.h>

#include <ctime>

namespace engine {

QuitSignals::QuitSignals() {
    sigemptyset(&held_);
    sigaddset(&held_, SIGTERM);
    sigaddset(&held_, SIGINT);
    pthread_sigmask(SIG_BLOCK, &held_, &previous_);
}

QuitSignals::~QuitSignals() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

std::optional<int> QuitSignals::Take() {
    const timespec now{0, 0};
    const int signal = sigtimedwait(&held_, nullptr, &now);
    if (signal < 0) return std::nullopt;
    return signal;
}

}  // namespace engine
