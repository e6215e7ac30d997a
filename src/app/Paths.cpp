/*
 * Chooses the folder for the player's data and the one for the shipped content, each by trying a
 * fixed list of places and taking the first that applies.
 */
#include "app/Paths.hpp"

#include <cstdlib>

#include "app/BuildPaths.hpp"

namespace delve {
namespace {

// A variable set to an empty text counts as unset, so the next place is tried.
std::optional<std::filesystem::path> env(const char* name) {
    const char* v = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once at start
    if (v == nullptr || *v == '\0') return std::nullopt;
    return std::filesystem::path(v);
}

bool hasContent(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::exists(dir / "dataset.json", ec);
}

}  // namespace

std::filesystem::path UserDataDir(const std::optional<std::string>& override) {
    if (override) return std::filesystem::path(*override);
    if (auto xdg = env("XDG_DATA_HOME")) return *xdg / "delve" / "Delve";
    if (auto home = env("HOME")) return *home / ".local" / "share" / "delve" / "Delve";
    return std::filesystem::current_path() / "delve-data";
}

std::filesystem::path ContentDir(const std::filesystem::path& executable) {
    // Taken as given, without looking for dataset.json in it.
    if (auto fromEnv = env("DELVE_DATA")) return *fromEnv;
    std::error_code ec;
    // On an error exe is empty, and the loop below does not run.
    const auto exe = std::filesystem::weakly_canonical(executable, ec);
    for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (hasContent(dir / "data")) return dir / "data";
        if (hasContent(dir / "share" / "delve" / "data")) return dir / "share" / "delve" / "data";
        // The root is its own parent, so without this the climb would never end.
        if (dir == dir.root_path()) break;
    }
    return std::filesystem::path(delve::build::SourceDataDir());
}

}  // namespace delve
