#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Content.hpp"
#include "engine/audio/AudioLibrary.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "save/Settings.hpp"

namespace engine {
class Engine;
}

namespace delve {

// The developer commands a driving script may call ("debug CMD [ARG]"). While nobody has
// filled them in, every command is unknown.
struct DebugCommands {
    // Empty when the game knows `command` and its argument suits it, else what is wrong.
    std::function<std::string(const std::string& command, const std::string& argument)> check;
    // Runs a command that passed the check, in the running game.
    std::function<void(engine::Engine&, const std::string& command, const std::string& argument)>
        run;
};

// What a run of the game is set up with, whatever drives it (window, headless, test).
struct GameConfig {
    // The shipped content folder: dataset.json, the row tables, art and sound.
    std::filesystem::path contentDir;
    // The content read from it, shared by every scene of the run.
    std::shared_ptr<const Content> content;
    // Every picture and animation of the art folder, shared by every scene of the run.
    std::shared_ptr<const engine::SpriteLibrary> sprites;
    // Every sound of the sound folder, with its length, shared the same way.
    std::shared_ptr<const engine::AudioLibrary> sounds =
        std::make_shared<const engine::AudioLibrary>();
    // Configured addresses and the legacy cipher key (settings.json of the data folder).
    Settings settings;
    // Forced language ("ja", "en", "zhcn", "zhtw", "ko"), as --lang gives it.
    std::optional<std::string> forcedLang;
    // Write the legacy files instead of the save store.
    bool legacySave = false;
    // Nobody taps (headless without a script, --autoplay): a shown ad closes by itself
    // when its countdown ends.
    bool unattended = false;
    // Developer commands run right after the load, in order ("manyGoldStone", "AddExp=500").
    std::vector<std::string> debugCommands;
    // Opens the developer panel at start.
    bool devPanel = false;
    // Flush every save to the disk; a simulation run may do without.
    bool syncSaves = true;
    // Write saves on a thread of their own, so the window's frames never wait for the disk.
    bool backgroundSaves = false;
    // Write only the newest save, when something reads the folder or the game ends (a
    // headless run: nothing reads the files while it goes on).
    bool holdSaves = false;
    // The developer commands scripts can reach.
    DebugCommands debug;
};

// Reads the content, the art and the sound index of `contentDir` and the settings of `dataDir` into
// `config`. A content fault is written to `err` as one message naming the file, record and field;
// returns false.
bool LoadGameData(GameConfig& config, const std::filesystem::path& dataDir, std::ostream& err);

}  // namespace delve
