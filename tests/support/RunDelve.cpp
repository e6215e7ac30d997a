#include "support/RunDelve.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "support/TestPaths.hpp"

namespace delve::testing {

DelveRun RunDelve(const std::string& args) {
    DelveRun run;
    std::random_device rd;
    const auto errFile = std::filesystem::temp_directory_path() /
                         ("delve-err-" + std::to_string(rd()) + std::to_string(rd()));
    const std::string command =
        std::string(delve::test::DelveBinary()) + " " + args + " 2>" + errFile.string();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        run.out.append(buffer, n);
    const int status = pclose(pipe.release());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream err;
    err << std::ifstream(errFile).rdbuf();
    run.err = err.str();
    std::error_code ec;
    std::filesystem::remove(errFile, ec);
    return run;
}

}  // namespace delve::testing
