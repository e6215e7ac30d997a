/*
 * Names, finds and thins out the backup folders. The folder name is the only record of a backup's
 * number and time: backupName writes it, parseBackupName reads it back, and listBackups sorts what
 * parses by number. backupsToDrop relies on that newest-first order and only picks; deleting is
 * left to its caller.
 */
#include "save/SaveBackups.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <set>
#include <system_error>

namespace delve {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;
using std::chrono::sys_days;

// from_chars stops at the first character that is not a digit, so the end check is what rejects
// "12x"; a number too big for 64 bits fails through ec.
bool readNumber(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string backupName(std::uint64_t number, engine::WallTime t) {
    // floor rounds down even before 1970, so the time of day left over is never negative.
    const auto day = floor<days>(t);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{floor<seconds>(t - day)};
    char name[64];
    std::snprintf(name, sizeof name, "%06llu-%04d%02u%02uT%02lld%02lld%02lldZ",
                  static_cast<unsigned long long>(number), static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return name;
}

std::optional<SaveBackup> parseBackupName(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    // The number is at least six digits but may grow, so every position counts from the dash. In
    // "000042-20250102T134500Z" the dash is at 6, the T at 15 and the length is 23. The length is
    // tested before name[dash + 9] is read.
    const auto dash = name.find('-');
    // NNNNNN-YYYYMMDDTHHMMSSZ: the stamp is 16 characters.
    if (dash == std::string::npos || name.size() != dash + 17 || name[dash + 9] != 'T' ||
        name.back() != 'Z')
        return std::nullopt;
    SaveBackup backup;
    backup.folder = folder;
    if (!readNumber(std::string_view(name).substr(0, dash), backup.number)) return std::nullopt;
    std::uint64_t ymd = 0;
    std::uint64_t hms = 0;
    if (!readNumber(std::string_view(name).substr(dash + 1, 8), ymd) ||
        !readNumber(std::string_view(name).substr(dash + 10, 6), hms))
        return std::nullopt;
    // 20250102 splits into 2025, 1 and 2; date.ok() below then refuses days that do not exist,
    // such as 30 February.
    const std::chrono::year_month_day date{
        std::chrono::year(static_cast<int>(ymd / 10000)),
        std::chrono::month(static_cast<unsigned>(ymd / 100 % 100)),
        std::chrono::day(static_cast<unsigned>(ymd % 100))};
    if (!date.ok() || hms / 10000 > 23 || hms / 100 % 100 > 59 || hms % 100 > 59)
        return std::nullopt;
    backup.retiredAt = engine::WallTime(sys_days(date)) + std::chrono::hours(hms / 10000) +
                       std::chrono::minutes(hms / 100 % 100) + seconds(hms % 100);
    return backup;
}

std::vector<SaveBackup> listBackups(const std::filesystem::path& root) {
    std::vector<SaveBackup> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_directory(ec)) continue;
        if (auto backup = parseBackupName(it->path())) found.push_back(std::move(*backup));
    }
    // By number rather than time, so a clock set back cannot reorder backups; rollForward takes
    // the front one's number plus one for the next.
    std::ranges::sort(found,
                      [](const SaveBackup& a, const SaveBackup& b) { return a.number > b.number; });
    return found;
}

std::vector<SaveBackup> backupsToDrop(const std::vector<SaveBackup>& newestFirst,
                                      engine::WallTime now, std::size_t latest, int days) {
    std::vector<SaveBackup> drop;
    std::set<sys_days> daysKept;
    // Today counts as one of the days: with `days` 3 on the 10th, the oldest is the 8th. The
    // parameter hides the chrono type, hence the full name.
    const auto oldestDay = floor<std::chrono::days>(now) - std::chrono::days(days - 1);
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const SaveBackup& backup = newestFirst[i];
        const sys_days day = floor<std::chrono::days>(backup.retiredAt);
        // insert succeeds only for the first, so newest, backup of a day. It runs before the
        // `latest` test so that a backup kept as one of the latest also claims its day. With
        // `latest` 1 and `days` 2 on the 10th, backups of the 10th, 10th, 9th and 8th are kept,
        // dropped, kept and dropped.
        const bool daily = day >= oldestDay && daysKept.insert(day).second;
        if (i < latest || daily) continue;
        drop.push_back(backup);
    }
    return drop;
}

}  // namespace delve
