#pragma once

#include <string>

#include "engine/platform/Clock.hpp"

namespace delve {

// `t` in the device's local time zone as strftime `pattern`, followed by the milliseconds in
// three digits when `withMillis` is set.
std::string FormatLocalTime(engine::WallTime t, const char* pattern, bool withMillis);

}  // namespace delve
