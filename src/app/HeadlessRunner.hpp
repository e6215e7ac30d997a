#pragma once

#include <iosfwd>

#include "app/CommandLine.hpp"
#include "app/GameConfig.hpp"

namespace delve {

// Runs the main scene without a window for the asked game seconds in fixed 1/30 s steps,
// saves as leaving the game does, and prints the report when asked. Returns the exit code.
int RunHeadless(const CommandLine& cl, const GameConfig& config, std::ostream& out,
                std::ostream& err);

}  // namespace delve
