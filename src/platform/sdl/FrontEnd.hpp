#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.hpp"
#include "app/GameConfig.hpp"
#include "app/script/ScriptReader.hpp"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace delve::sdl {

// What the front end needs from the game beyond the engine.
struct FrontEndHooks {
    // Makes the game's scenes loadable ("title", "main", "howto").
    std::function<void(engine::SceneManager&)> registerScenes;
    // Runs when the player leaves (window closed, back button), before anything is torn
    // down: the place to save.
    std::function<void(engine::Engine&)> onLeave;
};

// Opens the portrait window at the first scene (the title unless --scene says otherwise)
// and runs the game until the player leaves, following --script if one is given; the
// game goes on after the script's last action. Returns the process exit code (3 when
// the script failed). With --report the report is printed when the game has saved.
int RunWindow(const CommandLine& cl, const GameConfig& config, const FrontEndHooks& hooks);

// What to render offscreen.
struct ScreenshotRequest {
    std::filesystem::path output;
    std::string scene = "title";
    int frames = 3;
    int width = 540;
    int height = 960;
    // The per-user folder the game may read and write while it runs.
    std::filesystem::path dataDir;
    GameConfig config;
    // Actions to play first; the picture is then taken `frames` frames after the last.
    std::vector<ScriptAction> script;
    // Where to print the end-of-run report, if anywhere.
    std::ostream* report = nullptr;
};

// Renders `request.frames` frames of the scene without a display (SDL's offscreen video
// driver, software renderer), after playing its script, and writes the last one as a
// PNG. False with `error` filled when the scene is unknown, the script fails or the file
// cannot be written.
bool RenderScreenshot(const ScreenshotRequest& request, const FrontEndHooks& hooks,
                      std::string& error);

// `delve --screenshot PATH --scene NAME --frames N [--script FILE]`. Returns the process
// exit code.
int RunScreenshot(const CommandLine& cl, const GameConfig& config, const FrontEndHooks& hooks);

}  // namespace delve::sdl
