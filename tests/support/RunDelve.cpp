/*
 * Runs the delve program through the shell and collects its output, error text and exit code.
 */
#include "support/RunDelve.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "support/TempDir.hpp"
#include "support/TestPaths.hpp"

namespace delve::testing {

DelveRun RunDelve(const std::string& args) {
    DelveRun run;
    const TempDir errDir("delve-err");
    const auto errFile = errDir / "stderr";
    const std::string command =
        std::string(delve::test::DelveBinary()) + " " + args + " 2>" + errFile.string();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    char buffer[4096];
    // Read to the end before pclose, or a child with much output could block on a full pipe.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        run.out.append(buffer, n);
    // release() gives up ownership, so the deleter does not close the pipe a second time.
    const int status = pclose(pipe.release());
    // WEXITSTATUS has meaning only after a normal exit; anything else becomes -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream err;
    err << std::ifstream(errFile).rdbuf();
    run.err = err.str();
    return run;
}

}  // namespace delve::testing
