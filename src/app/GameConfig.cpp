#include "app/GameConfig.hpp"

#include <ostream>

#include "core/data/ContentError.hpp"
#include "engine/platform/Log.hpp"

namespace delve {
bool LoadGameData(GameConfig& config, const std::filesystem::path& dataDir, std::ostream& err) {
    try {
        config.content = std::make_shared<const Content>(LoadContent(config.contentDir));
    } catch (const ContentError& e) {
        err << "delve: the game's content is damaged: " << e.what() << "\n";
        return false;
    }
    config.sprites = std::make_shared<const engine::SpriteLibrary>(
        engine::SpriteLibrary::Load(config.contentDir / "art"));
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
