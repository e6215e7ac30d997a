#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameConfig.hpp"
#include "app/script/ScriptReader.hpp"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace delve {

// Plays a script's actions into a running game, the same whatever drives the frames.
//
// Actions run in file order, at most one before each frame, so each sees what the one
// before it did. An action waits until the scene on screen has run for T seconds of real
// time; a scene change restarts that clock, and while a change is under way the script
// waits for the new scene. Actions due at once run on successive frames.
class ScriptRunner {
  public:
    // Writes a picture of the screen as it stands to the file; empty on success, else the
    // reason. Left empty where nothing is drawn.
    using Shot = std::function<std::string(const std::filesystem::path&)>;
    enum class State { running, done, failed };

    ScriptRunner(std::vector<ScriptAction> actions, Shot shot, DebugCommands debug);

    // What this run cannot do, found before it starts (a shot where nothing is drawn, an
    // unknown developer command), naming the line; nothing when all is well.
    [[nodiscard]] std::optional<std::string> Check() const;
    // Runs the next action if it is due. Call before every frame.
    State BeforeFrame(engine::Engine& engine);

    [[nodiscard]] State state() const { return state_; }
    // Why the run failed, naming the line.
    [[nodiscard]] const std::string& error() const { return error_; }
    // When the run ends with actions still waiting: which line was not reached.
    [[nodiscard]] std::optional<std::string> Unfinished() const;
    // The engine's real time when the last action ran.
    [[nodiscard]] double finishedAt() const { return finishedAt_; }
    // The latest a run of this script can need, in real seconds: every wait in full.
    [[nodiscard]] double longestRun() const;

  private:
    std::string perform(engine::Engine& engine, engine::Scene& scene, const ScriptAction& a);

    std::vector<ScriptAction> actions_;
    Shot shot_;
    DebugCommands debug_;
    std::size_t next_ = 0;
    State state_ = State::running;
    std::string error_;
    const engine::Scene* scene_ = nullptr;
    double sceneStart_ = 0.0;
    std::int64_t sceneFirstFrame_ = 0;
    bool seenAny_ = false;
    double finishedAt_ = 0.0;
};

// Reads and checks the script file at `path` into `actions`; false with `error` naming the
// file (and the line) when it cannot be read or has a malformed line.
bool LoadScript(const std::filesystem::path& path, std::vector<ScriptAction>& actions,
                std::string& error);

}  // namespace delve
