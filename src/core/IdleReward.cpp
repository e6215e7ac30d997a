#include "core/IdleReward.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace delve {
namespace {

// 100-ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
// 100-ns ticks from 1970-01-01 to 2000-01-01: no save of this game is older.
constexpr std::int64_t kTicksFromUnixEpochTo2000 = 946684800LL * 10000000LL;
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
constexpr std::int64_t kTickMask = kUtcMark - 1;
constexpr int kOneDay = 86400;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

}  // namespace

IdleRewardAmount ComputeIdleReward(int idleTime, int bestFloor, int minIdleTime) {
    if (idleTime <= minIdleTime) return {};
    IdleRewardAmount r;
    const auto product = static_cast<std::int64_t>(bestFloor) * idleTime;
    r.coins = std::max(2, static_cast<int>(static_cast<double>(product) * 0.001));
    if (idleTime >= 3600) r.stones = idleTime / 3600;
    return r;
}

std::string EncodeEndTime(engine::WallTime t) {
    const auto ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
    return std::to_string(kUtcMark + kTicksAtUnixEpoch + ticks);
}

bool DecodeEndTime(const std::string& text, engine::WallTime& out) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    // Any 64-bit value leaves 0..2^62−1 ticks, far more than a time point holds: a time
    // before the game existed or past what the clock can count is no time at all.
    const std::int64_t ticks = (value & kTickMask) - kTicksAtUnixEpoch;
    const auto latest = std::chrono::duration_cast<Ticks>(engine::WallTime::duration::max());
    if (ticks < kTicksFromUnixEpochTo2000 || ticks > latest.count()) return false;
    out = engine::WallTime(std::chrono::duration_cast<engine::WallTime::duration>(Ticks(ticks)));
    return true;
}

int ClampedIdleSeconds(engine::WallTime from, engine::WallTime to) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, kOneDay));
}

}  // namespace delve
