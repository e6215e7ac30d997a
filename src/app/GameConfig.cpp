#include "app/GameConfig.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "core/data/ContentCheck.hpp"
#include "core/data/ContentError.hpp"
#include "core/data/ShownValue.hpp"
#include "engine/platform/Log.hpp"

namespace delve {
namespace {

// Longest message about the content; the rest is content_check's to list.
constexpr std::size_t kShownProblem = 300;

}  // namespace

bool LoadGameData(GameConfig& config, const std::filesystem::path& dataDir, std::ostream& err) {
    Content content;
    try {
        content = LoadContent(config.contentDir);
    } catch (const ContentError& e) {
        err << "delve: the game's content is damaged: " << ShownText(e.what(), kShownProblem)
            << "\n";
        return false;
    }
    // The rules of content_check, so the game never plays on content it rejects and saves
    // what comes of it.
    std::vector<std::string> problems = CheckContent(content);
    auto sprites = std::make_shared<const engine::SpriteLibrary>(
        engine::SpriteLibrary::Load(config.contentDir / "art"));
    if (const auto art = config.contentDir / "art"; std::filesystem::is_directory(art)) {
        // Against the pictures as the game will draw them, not file by file.
        std::vector<std::string> missing = CheckArt(content, *sprites);
        problems.insert(problems.end(), missing.begin(), missing.end());
    }
    if (!problems.empty()) {
        err << "delve: the game's content is damaged: "
            << ShownText(problems.front(), kShownProblem);
        if (problems.size() > 1)
            err << " (and " << problems.size() - 1 << " more; content_check "
                << config.contentDir.string() << " lists them all)";
        err << "\n";
        return false;
    }
    config.content = std::make_shared<const Content>(std::move(content));
    config.sprites = std::move(sprites);
    config.sounds = std::make_shared<const engine::AudioLibrary>(
        engine::AudioLibrary::Load(config.contentDir / "sound"));
    // Settings problems are worth a line on the console, not a refusal to start.
    engine::Log log;
    log.setSink([&err](const engine::Log::Line& line) {
        if (line.level != engine::Log::Level::info) err << line.text << "\n";
    });
    config.settings = loadSettings(dataDir, log);
    return true;
}

}  // namespace delve
