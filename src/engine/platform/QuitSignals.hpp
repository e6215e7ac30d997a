#pragma once

#include <csignal>
#include <optional>

namespace engine {

// Turns SIGTERM and SIGINT into a question a frame loop asks, so that being told to stop
// leaves the game the way closing the window does (saving first) instead of killing it on
// the spot. While the object lives the two signals are held back for the calling thread and
// every thread it starts; they are let through again when it goes.
class QuitSignals {
  public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    // The signal that arrived since the last call, if any; taking it clears it.
    std::optional<int> Take();

  private:
    sigset_t held_{};
    sigset_t previous_{};
};

}  // namespace engine
