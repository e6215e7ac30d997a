#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace delve {

// What really happened during a run: the report of a headless run reads it.
class RunJournal : public engine::Component {
  public:
    // Times the hero died.
    int deaths = 0;
    // Enemies killed (not those swept away by a floor change).
    int enemiesDefeated = 0;
    // Every message-box text shown, in order.
    std::vector<std::string> messages;
    // Every battle-log line accepted, in order (a clear does not remove them).
    std::vector<std::string> log;
};

}  // namespace delve
