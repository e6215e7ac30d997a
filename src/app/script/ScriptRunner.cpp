/*
 * Plays scripted actions into a live engine and records how the run ended. LoadScript fills the
 * list, Check can refuse it before the start, and BeforeFrame then advances next_ through it, with
 * perform carrying out each action. Once the state is done or failed it stays so, and further
 * calls change nothing. The time and frame at which the current scene began are kept here, because
 * every action's wait is measured from them.
 */
#include "app/script/ScriptRunner.hpp"

#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/FileIO.hpp"
#include "engine/ui/KeyInput.hpp"
#include "engine/ui/UiSystem.hpp"

namespace delve {

namespace {

// Real time a scene switch, and the frame each action takes, may add to the waits.
constexpr double kSlackSeconds = 60.0;

std::string LineOf(const ScriptAction& a) {
    return "line " + std::to_string(a.line);
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptAction> actions, Shot shot, DebugCommands debug)
    : actions_(std::move(actions)), shot_(std::move(shot)), debug_(std::move(debug)) {}

// Reports the first problem in file order and runs nothing.
std::optional<std::string> ScriptRunner::Check() const {
    for (const ScriptAction& a : actions_) {
        if (a.kind == ScriptAction::Kind::shot && !shot_)
            return LineOf(a) + ": shot needs a picture, and a headless run draws none";
        if (a.kind != ScriptAction::Kind::debug) continue;
        // Both functions have to be supplied; with either one missing, every debug command counts
        // as unknown.
        if (!debug_.check || !debug_.run)
            return LineOf(a) + ": unknown debug command \"" + a.target + "\"";
        if (std::string problem = debug_.check(a.target, a.argument); !problem.empty())
            return LineOf(a) + ": " + problem;
    }
    return std::nullopt;
}

ScriptRunner::State ScriptRunner::BeforeFrame(engine::Engine& engine) {
    const engine::Time& t = engine.time();
    // Reached with an empty script, which is done on the first call. Otherwise the last action
    // sets the state further down.
    if (state_ == State::running && next_ >= actions_.size()) {
        state_ = State::done;
        finishedAt_ = t.unscaledTime;
    }
    engine::Scene* scene = engine.scenes().active();
    if (state_ != State::running || scene == nullptr) return state_;
    if (scene != scene_) {
        // A scene that came in during the last frame has run that frame already.
        const bool swappedIn = seenAny_;
        scene_ = scene;
        // Say the call comes at frame 120, time 10.0, with a last frame of 0.02 s. A scene swapped
        // in gets start 9.98 and first frame 119, so it can take an action now. The very first
        // scene gets 10.0 and 120 and has to wait for frame 121.
        sceneStart_ = swappedIn ? t.unscaledTime - t.unscaledDeltaTime : t.unscaledTime;
        sceneFirstFrame_ = swappedIn ? t.frameCount - 1 : t.frameCount;
        seenAny_ = true;
    }
    // Nothing is pressed before the scene's first frame has bound its buttons, nor while
    // it is about to give way to another.
    if (t.frameCount <= sceneFirstFrame_ || engine.scenes().switchPending()) return state_;
    const ScriptAction& a = actions_[next_];
    // The small tolerance absorbs rounding in the summed frame times, so an action due at 0.3 is
    // not put off a frame because the clock reads 0.2999999.
    if (t.unscaledTime - sceneStart_ + 1e-6 < a.at) return state_;
    // A failure ends the script: next_ stays on the failing line and the later actions are not
    // tried.
    if (std::string problem = perform(engine, *scene, a); !problem.empty()) {
        state_ = State::failed;
        error_ = LineOf(a) + ": " + problem;
        return state_;
    }
    // The run is done in the same call as its last action, so finishedAt_ is the time of that
    // action and not of the frame after.
    if (++next_ == actions_.size()) {
        state_ = State::done;
        finishedAt_ = t.unscaledTime;
    }
    return state_;
}

// An empty string means success; any other text becomes the run's error, after the line number.
std::string ScriptRunner::perform(engine::Engine& engine, engine::Scene& scene,
                                  const ScriptAction& a) {
    using Kind = ScriptAction::Kind;
    switch (a.kind) {
        case Kind::tap: {
            const engine::TapResult r = scene.system<engine::UiSystem>().Tap(a.target);
            return r.ok() ? std::string() : "tap " + r.message;
        }
        case Kind::slide: {
            const engine::TapResult r = scene.system<engine::UiSystem>().Slide(a.target, a.number);
            return r.ok() ? std::string() : "slide " + r.message;
        }
        case Kind::keyBack: {
            auto& keys = scene.system<engine::KeyInput>();
            // The press reaches the game's own handling of the key; where back should leave the
            // app, the quit has to be requested as well.
            keys.Press(engine::Key::back);
            if (keys.backButtonLeavesApp) engine.RequestQuit();
            return {};
        }
        case Kind::speed:
            // The speed outlives the scene, as the speed button's does.
            if (GameMgr* game = scene.FindObjectOfType<GameMgr>()) {
                // The game's manager is told when the scene has one; elsewhere the engine's time
                // scale is set directly. Script waits use unscaled time, so a new speed does not
                // shift later actions.
                game->changeGameSpeed(a.number);
            } else {
                engine.time().timeScale = a.number;
            }
            return {};
        case Kind::shot:
            // Check refuses this case beforehand. Testing again here makes a run started without
            // Check fail with a message, where calling an empty function would throw.
            return shot_ ? shot_(a.target) : "shot: nothing is drawn here";
        case Kind::debug:
            if (!debug_.run) return "unknown debug command \"" + a.target + "\"";
            debug_.run(engine, a.target, a.argument);
            return {};
    }
    return {};
}

// Returns nothing for a failed run too, whose reason is in error().
std::optional<std::string> ScriptRunner::Unfinished() const {
    if (state_ != State::running || next_ >= actions_.size()) return std::nullopt;
    return LineOf(actions_[next_]) + " was not reached before the run ended";
}

// The waits are added up because a scene change restarts the clock. With actions at 5 and 10
// seconds, where the first switches scenes, the second may come 15 seconds in, so the bound is 60
// + 5 + 10 = 75.
double ScriptRunner::longestRun() const {
    double total = kSlackSeconds;
    for (const ScriptAction& a : actions_)
        total += a.at;
    return total;
}

// On failure `actions` keeps what it held before, and on success `error` is left alone.
bool LoadScript(const std::filesystem::path& path, std::vector<ScriptAction>& actions,
                std::string& error) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        error = "cannot read the script " + path.string();
        return false;
    }
    ScriptReading reading = ReadScript(*text);
    if (reading.error) {
        error = "script " + path.string() + " line " + std::to_string(reading.error->line) + ": " +
                reading.error->message;
        return false;
    }
    actions = std::move(reading.actions);
    return true;
}

}  // namespace delve
