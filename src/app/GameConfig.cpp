#include "app/GameConfig.hpp"

#include <ostream>

#include "core/data/ContentError.hpp"
#include "save/save_log.hpp"

namespace delve {
namespace {

// Settings problems are worth a line on the console, not a refusal to start.
class StreamLog final : public ILog {
  public:
    explicit StreamLog(std::ostream& out) : out_(out) {}
    void info(std::string_view /*line*/) override {}
    void error(std::string_view line) override { out_ << line << "\n"; }

  private:
    std::ostream& out_;
};

}  // namespace

bool LoadGameData(GameConfig& config, const std::filesystem::path& dataDir, std::ostream& err) {
    try {
        config.content = std::make_shared<const Content>(LoadContent(config.contentDir));
    } catch (const ContentError& e) {
        err << "delve: the game's content is damaged: " << e.what() << "\n";
        return false;
    }
    config.sprites = std::make_shared<const engine::SpriteLibrary>(
        engine::SpriteLibrary::Load(config.contentDir / "art"));
    StreamLog log(err);
    config.settings = loadSettings(dataDir, log);
    return true;
}

}  // namespace delve
