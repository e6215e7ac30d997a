#include "platform/sdl/FrameTally.hpp"

#include <cstdio>
#include <ctime>
#include <string>

#include "engine/platform/Log.hpp"

namespace delve::sdl {

namespace {

// Looking for a request is a system call: once every this many frames is often enough for
// a script that waits a second for the answer.
constexpr long kLookEvery = 16;

}  // namespace

FrameTally::~FrameTally() {
    // A request still waiting would end the process once let through.
    while (requests_.Take()) {
    }
}

void FrameTally::Drawn(engine::Log& log) {
    ++frames_;
    if (frames_ % kLookEvery != 0) return;
    if (!requests_.Take()) return;
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double cpuMs =
        static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) * 1e-6;
    char line[128];
    std::snprintf(line, sizeof line,
                  "[FrontEnd] %ld frames drawn in %.3f s; the main thread spent %.3f ms of CPU",
                  frames_, seconds, cpuMs);
    log.Info(line);
}

}  // namespace delve::sdl
