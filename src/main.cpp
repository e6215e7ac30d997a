#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/GameConfig.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/Paths.hpp"
#include "app/Scenes.hpp"
#include "app/debug/DebugMgr.hpp"
#include "engine/platform/FolderLock.hpp"
#if DELVE_HAS_SDL
#include "platform/sdl/FrontEnd.hpp"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto cl = delve::ParseCommandLine(args, error);
    if (!cl) {
        std::cerr << "delve: " << error << "\n" << delve::UsageText();
        return 2;
    }
    delve::GameConfig config;
    config.contentDir = delve::ContentDir(argv[0]);
    config.forcedLang = cl->lang;
    config.legacySave = cl->legacySave;
    config.debugCommands = cl->debugCommands;
    config.devPanel = cl->devPanel;
    config.debug = delve::ScriptDebugCommands();
    // Where nobody taps, a shown ad closes by itself when its countdown ends.
    config.unattended =
        cl->autoplay || (!cl->script && cl->mode != delve::CommandLine::Mode::window);
    // A simulation is not the player's game: a killed run still leaves a whole save, and a
    // power cut may cost its last one.
    config.syncSaves = cl->mode != delve::CommandLine::Mode::headless;
    // The window hands its saves to a writer thread. A headless run keeps the newest in hand
    // and writes it on the same thread when something reads the folder or the run ends, so
    // that its report depends on nothing but the seed; nothing reads its files meanwhile, and
    // a killed run leaves the save it had before.
    config.backgroundSaves = config.syncSaves;
    config.holdSaves = !config.syncSaves;

    if (cl->mode == delve::CommandLine::Mode::version) {
        std::cout << "delve " << DELVE_VERSION << "\n";
        return 0;
    }
    if (cl->mode == delve::CommandLine::Mode::help) {
        std::cout << delve::UsageText();
        return 0;
    }
    // Two games on one data folder would overwrite each other's saves.
    const auto dataDir = delve::UserDataDir(cl->dataDir);
    const auto lock = engine::FolderLock::Acquire(dataDir, error);
    if (!lock) {
        std::cerr << "delve: " << error << "\n";
        return 1;
    }
    // The content is read once for the whole run; a damaged file stops here with its name.
    if (!delve::LoadGameData(config, dataDir, std::cerr)) return 1;

    switch (cl->mode) {
        case delve::CommandLine::Mode::version:
        case delve::CommandLine::Mode::help:
        case delve::CommandLine::Mode::headless:
            return delve::RunHeadless(*cl, config, std::cout, std::cerr);
        case delve::CommandLine::Mode::screenshot:
        case delve::CommandLine::Mode::window:
            break;
    }
#if DELVE_HAS_SDL
    delve::sdl::FrontEndHooks hooks;
    hooks.registerScenes = [&config](engine::SceneManager& scenes) {
        delve::RegisterScenes(scenes, config);
    };
    // Leaving the game saves first, as leaving for the title does.
    hooks.onLeave = [](engine::Engine& engine) { delve::SaveBeforeLeaving(engine); };
    if (cl->mode == delve::CommandLine::Mode::screenshot)
        return delve::sdl::RunScreenshot(*cl, config, hooks);
    return delve::sdl::RunWindow(*cl, config, hooks);
#else
    std::cerr << "delve: this build has no window; try --headless --seconds 60 --report\n";
    return 2;
#endif
}
