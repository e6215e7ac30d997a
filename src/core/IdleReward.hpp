#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Clock.hpp"

namespace delve {

// What an absence pays: coins always, crystals for an hour or more.
struct IdleRewardAmount {
    int coins = 0;
    int stones = 0;  // before any ring doubles them
};

// The reward for `idleTime` seconds away at best floor `bestFloor`; nothing (both 0) for
// `minIdleTime` seconds or less.
IdleRewardAmount ComputeIdleReward(int idleTime, int bestFloor, int minIdleTime = 120);

// The "endTime" preference text of a UTC moment: bit 62 (the UTC mark) plus the 100-ns
// ticks since 0001-01-01 00:00:00 UTC, in decimal.
std::string EncodeEndTime(engine::WallTime t);

// The moment stored by EncodeEndTime; false when the text is not a decimal 64-bit integer or
// stands for a moment before 2000 or beyond what a time point can hold.
bool DecodeEndTime(const std::string& text, engine::WallTime& out);

// Whole seconds from `from` to `to`, clamped to 0..86,400.
int ClampedIdleSeconds(engine::WallTime from, engine::WallTime to);

}  // namespace delve
