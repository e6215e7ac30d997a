#include "app/HeadlessRunner.hpp"

#include <chrono>
#include <cmath>
#include <ostream>

#include "app/Paths.hpp"
#include "app/Report.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "items/AutoPlayer.hpp"

namespace delve {

int RunHeadless(const CommandLine& cl, const GameConfig& config, std::ostream& out,
                std::ostream& err) {
    const auto dataDir = UserDataDir(cl.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        err << "delve: cannot use data folder " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine(
        engine::Services::Headless(dataDir, cl.seed, std::chrono::system_clock::now()));
    engine.log().setSink([&err](const engine::Log::Line& line) {
        if (line.level != engine::Log::Level::info) err << line.text << "\n";
    });
    RegisterScenes(engine.scenes(), config);
    engine.scenes().LoadScene("main");
    engine.time().timeScale = cl.speed;
    if (cl.autoplay)
        engine.scenes().active()->CreateObject("AutoPlayer").AddComponent<AutoPlayer>();

    // Game time per frame is the frame times the speed, so N game seconds take N·30/K frames.
    const auto frames = static_cast<std::int64_t>(
        std::ceil(cl.seconds * engine.time().targetFrameRate / cl.speed - 1e-9));
    for (std::int64_t i = 0; i < frames && !engine.quitRequested(); ++i) {
        engine.Step(engine.frameSeconds());
    }
    // Leaving the game saves first, as leaving for the title does.
    if (GameMgr* game = GameMgr::Inst()) game->OnApplicationQuit();

    if (cl.report) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        out << BuildReport(engine, wall.count()).dump() << "\n";
    }
    return 0;
}

}  // namespace delve
