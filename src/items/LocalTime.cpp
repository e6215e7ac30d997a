/*
 * Breaks a wall-clock time into local calendar fields, formats them with strftime and, on request,
 * appends the milliseconds, which a std::tm does not hold.
 */
#include "items/LocalTime.hpp"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace delve {

std::string FormatLocalTime(engine::WallTime t, const char* pattern, bool withMillis) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 64> buffer{};
    // The result is 0 when the text does not fit the buffer, which leaves `out` empty here.
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern, &local);
    std::string out(buffer.data(), length);
    if (withMillis) {
        const auto sinceEpoch = t.time_since_epoch();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
        std::array<char, 8> digits{};
        // A time before 1970 can leave a negative remainder: -250 becomes 750, while 250 passes
        // through 1250 back to 250.
        std::snprintf(digits.data(), digits.size(), "%03d", static_cast<int>((ms + 1000) % 1000));
        out += digits.data();
    }
    return out;
}

}  // namespace delve
