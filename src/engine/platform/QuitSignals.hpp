#pragma once

#include <csignal>
#include <optional>

#include "engine/platform/HeldSignals.hpp"

namespace engine {

// Turns SIGTERM and SIGINT into a question a frame loop asks, so that being told to stop
// leaves the game the way closing the window does (saving first) instead of killing it on
// the spot. While the object lives the two signals are held back for the calling thread and
// every thread it starts; they are let through again when it goes.
class QuitSignals {
  public:
    // The signal that arrived since the last call, if any; taking it clears it.
    std::optional<int> Take() { return held_.Take(); }

  private:
    HeldSignals held_{SIGTERM, SIGINT};
};

}  // namespace engine
