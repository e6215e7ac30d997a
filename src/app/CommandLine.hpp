#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace delve {

// What the delve binary was asked to do.
struct CommandLine {
    enum class Mode { window, headless, screenshot, version, help };

    Mode mode = Mode::window;
    std::optional<std::string> dataDir;
    std::optional<std::string> lang;
    bool legacySave = false;
    double seconds = 0.0;
    bool secondsGiven = false;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    float speed = 1.0f;
    bool report = false;
    // Let a small scripted player manage items, gear, the store and crafting.
    bool autoplay = false;
    // Developer commands ("CMD" or "CMD=ARG") to run right after the load, in order.
    std::vector<std::string> debugCommands;
    // Open the developer panel at start.
    bool devPanel = false;
    std::string screenshotPath;
    // The size of the offscreen picture in pixels (--size WxH).
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    // The first scene; each mode has its own default (the title, or main when headless).
    std::optional<std::string> scene;
    int frames = 3;
    // A file of actions that drive the game as a player would.
    std::optional<std::string> script;
};

// Parses argv; on a bad option or value returns nullopt and fills `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

// The message for a --scene that names no scene, listing those that exist.
std::string UnknownSceneMessage(const std::string& scene, const std::vector<std::string>& known);

// The usage text printed by --help and after an error.
std::string UsageText();

}  // namespace delve
