#pragma once

#include <string>

#include "engine/platform/Log.hpp"
#include "save/save_log.hpp"

namespace delve {

// Connects the save classes' diagnostics to the engine's developer log.
class EngineLogAdapter final : public ILog {
  public:
    explicit EngineLogAdapter(engine::Log& log) : log_(log) {}
    void info(std::string_view line) override { log_.Info(std::string(line)); }
    void error(std::string_view line) override { log_.Error(std::string(line)); }

  private:
    engine::Log& log_;
};

}  // namespace delve
