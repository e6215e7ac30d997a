#pragma once

#include <string_view>

namespace delve {

// Where the save classes write their developer diagnostics ("[Class] message" lines); the
// game connects it to the engine's log, tests record it.
class ILog {
  public:
    virtual ~ILog() = default;
    // Writes an ordinary diagnostic line.
    virtual void info(std::string_view line) = 0;
    // Writes a line about something that went wrong or was overridden.
    virtual void error(std::string_view line) = 0;
};

}  // namespace delve
