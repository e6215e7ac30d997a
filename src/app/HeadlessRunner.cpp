#include "app/HeadlessRunner.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>

#include "app/Paths.hpp"
#include "app/Report.hpp"
#include "app/Scenes.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/QuitSignals.hpp"
#include "engine/ui/RichText.hpp"
#include "items/AutoPlayer.hpp"

namespace delve {

namespace {

// Frames between two looks for a stop request.
constexpr std::int64_t kFramesPerSignalCheck = 32;

// How long a scripted run without --seconds goes on after its last action, in real
// seconds: long enough for what the last tap started to show in the report.
constexpr double kAfterLastAction = 1.0;
// Float frame times summed in a double land a hair off the exact second.
constexpr double kTimeSlack = 1e-6;

bool RunIsOver(const CommandLine& cl, const engine::Engine& engine, const ScriptRunner* script) {
    const engine::Time& t = engine.time();
    if (cl.secondsGiven) return t.time >= cl.seconds - kTimeSlack;
    if (script->state() == ScriptRunner::State::done)
        return t.unscaledTime >= script->finishedAt() + kAfterLastAction - kTimeSlack;
    return t.unscaledTime >= script->longestRun();
}

}  // namespace

int RunHeadless(const CommandLine& cl, const GameConfig& config, std::ostream& out,
                std::ostream& err) {
    std::optional<ScriptRunner> script;
    if (cl.script) {
        std::vector<ScriptAction> actions;
        std::string error;
        if (!LoadScript(*cl.script, actions, error)) {
            err << "delve: " << error << "\n";
            return 2;
        }
        // Nothing is drawn here, so a shot cannot be taken.
        script.emplace(std::move(actions), ScriptRunner::Shot{}, config.debug);
        if (const auto problem = script->Check()) {
            err << "delve: script " << *cl.script << " " << *problem << "\n";
            return 2;
        }
    }
    const auto dataDir = UserDataDir(cl.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        err << "delve: cannot use data folder " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }

    // Held before the engine starts any thread, so a stop request reaches the loop below.
    engine::QuitSignals signals;
    std::optional<int> stoppedBy;
    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine(
        engine::Services::Headless(dataDir, cl.seed, std::chrono::system_clock::now()));
    engine.log().setSink([&err](const engine::Log::Line& line) {
        if (line.level != engine::Log::Level::info) err << engine::PlainText(line.text) << "\n";
    });
    RegisterScenes(engine.scenes(), config);
    const std::string first = cl.scene.value_or("main");
    if (!engine.scenes().HasScene(first)) {
        err << "delve: " << UnknownSceneMessage(first, engine.scenes().SceneNames()) << "\n";
        return 2;
    }
    if (cl.autoplay && first != "main") {
        err << "delve: --autoplay plays the main scene, not \"" << first << "\"\n";
        return 2;
    }
    engine.scenes().LoadScene(first);
    engine.time().timeScale = cl.speed;
    if (cl.autoplay)
        engine.scenes().active()->CreateObject("AutoPlayer").AddComponent<AutoPlayer>();

    // Game time runs at the speed (which a script may change), so the run counts it
    // rather than frames.
    while (!engine.quitRequested() && !RunIsOver(cl, engine, script ? &*script : nullptr)) {
        if (script && script->BeforeFrame(engine) == ScriptRunner::State::failed) break;
        if (engine.quitRequested()) break;
        engine.Step(engine.frameSeconds());
        // Asking costs a system call; a run steps a thousand frames in well under a second of
        // real time, so every 32nd frame still stops it at once.
        if (engine.time().frameCount % kFramesPerSignalCheck != 0) continue;
        stoppedBy = signals.Take();
        if (stoppedBy) break;
    }
    if (!stoppedBy) stoppedBy = signals.Take();  // one that came after the last look
    int code = 0;
    if (script) {
        std::optional<std::string> problem;
        if (script->state() == ScriptRunner::State::failed) problem = script->error();
        if (!problem) problem = script->Unfinished();
        if (problem) {
            err << "delve: script " << *cl.script << " " << *problem << "\n";
            code = 3;
        }
    }
    // Leaving the game saves first, as leaving for the title does.
    SaveBeforeLeaving(engine);
    if (stoppedBy) {
        err << "delve: stopped by signal " << *stoppedBy << " after "
            << static_cast<long long>(engine.time().time) << " game seconds; the game was saved\n";
        code = 128 + *stoppedBy;
    }

    if (cl.report) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        out << BuildReport(engine, wall.count()).dump() << "\n";
    }
    return code;
}

}  // namespace delve
