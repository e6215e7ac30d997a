#pragma once

#include <iosfwd>

#include "app/CommandLine.hpp"
#include "app/GameConfig.hpp"

namespace delve {

// Runs the first scene (main unless asked) without a window in fixed 1/30 s steps for the
// asked game seconds, or, with a script and no seconds, until a second after its last
// action; saves as leaving the game does and prints the report when asked. Returns the
// exit code: 2 for a bad script or scene, 3 when the script failed or was cut short.
int RunHeadless(const CommandLine& cl, const GameConfig& config, std::ostream& out,
                std::ostream& err);

}  // namespace delve
