#pragma once

#include <csignal>
#include <initializer_list>
#include <optional>

namespace engine {

// Holds back some signals for the calling thread and every thread it starts, so a loop can
// take them when it is ready instead of having them end the process; they are let through
// again when the object goes.
class HeldSignals {
  public:
    explicit HeldSignals(std::initializer_list<int> signals);
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals();

    // A held signal that arrived since the last call, if any, without waiting; taking it
    // clears it.
    std::optional<int> Take();

  private:
    sigset_t held_{};
    sigset_t previous_{};
};

}  // namespace engine
