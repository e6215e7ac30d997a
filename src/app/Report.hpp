#pragma once

#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"

namespace delve {

// The end-of-run report of a headless run: where the run stands, what happened in it and
// what the screen shows.
nlohmann::ordered_json BuildReport(engine::Engine& engine, double wallSeconds);

}  // namespace delve
