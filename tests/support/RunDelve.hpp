#pragma once

#include <string>

namespace delve::testing {

// What a run of the built delve binary gave back.
struct DelveRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built binary with `args` (as a shell would split them) and collects its
// exit code, standard output and standard error.
DelveRun RunDelve(const std::string& args);

}  // namespace delve::testing
