// A whole save (stones, a 200-entry inventory, the hero and the common data, all or
// nothing, with the backup of the save it replaces) as the window build writes it, flushed
// to the disk, and as a headless run writes it, not flushed. The counters give the median
// and the 99th percentile of the wall time of one save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "items/ItemMgr.hpp"
#include "save/SaveMgr.hpp"

namespace {

void BM_WholeSave(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const auto dir = std::filesystem::temp_directory_path() / "delve-save-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        engine::Engine engine(engine::Services::Headless(dir, 1, std::chrono::system_clock::now()));
        delve::GameConfig config;
        config.content =
            std::make_shared<const delve::Content>(delve::LoadContent(DELVE_SOURCE_DATA_DIR));
        config.syncSaves = sync;
        delve::RegisterScenes(engine.scenes(), config);
        engine.scenes().LoadScene("main");
        engine.StepFrames(1);
        delve::ItemMgr& items = *delve::ItemMgr::Inst();
        items.discardAllItem();
        const int ids[] = {200, 1, 110, 20, 140, 30, 170, 70, 210, 90};
        for (int i = 0; items.ITEM_COUNT() < delve::ItemMgr::ITEM_LIMIT; ++i)
            items.addItem(ids[i % 10] + (i % 7), 1 + i % 5, i % 9);
        delve::GameMgr& game = *delve::GameMgr::Inst();
        std::vector<double> ms;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            game.saveData();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(ms.begin(), ms.end());
        const auto at = [&ms](double q) {
            return ms[std::min(ms.size() - 1,
                               static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
        };
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeSave)
    ->ArgName("synced")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
