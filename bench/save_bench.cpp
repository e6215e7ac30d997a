#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchDir.hpp"
#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "core/data/Content.hpp"
#include "engine/Engine.hpp"
#include "hero/HeroMgr.hpp"
#include "items/Item.hpp"
#include "items/ItemMgr.hpp"
#include "save/SaveMgr.hpp"

namespace {

// The main scene with a full inventory, saving with or without flushing to the disk.
class SavingGame {
  public:
    explicit SavingGame(bool sync, bool background = false) {
        dir_ = bench::UniqueTempDir(sync ? "delve-save-bench-sync" : "delve-save-bench");
        engine_ = std::make_unique<engine::Engine>(
            engine::Services::Headless(dir_, 1, std::chrono::system_clock::now()));
        delve::GameConfig config;
        config.content = std::make_shared<const delve::Content>(
            delve::LoadContent(delve::build::SourceDataDir()));
        config.syncSaves = sync;
        config.backgroundSaves = background;
        delve::RegisterScenes(engine_->scenes(), config);
        engine_->scenes().LoadScene("main");
        engine_->StepFrames(1);
        delve::ItemMgr& items = *delve::ItemMgr::Inst();
        const int ids[] = {200, 1, 110, 20, 140, 30, 170, 70, 210, 90};
        for (int i = 0; items.ITEM_COUNT() < delve::ItemMgr::ITEM_LIMIT; ++i)
            items.addItem(ids[i % 10] + (i % 7), 1 + i % 5, i % 9);
    }
    ~SavingGame() {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

// What changes between two saves: a floor descended (the floor, the hero, the statistics),
// and with `bag` one item of the inventory as well.
void playBetweenSaves(int save, bool bag) {
    delve::GameMgr::Inst()->dataCommon.crntFloor = 2 + save % 500;
    delve::HeroMgr::Inst()->dataHero.heroExp += 7;
    delve::StatsMgr::Inst()->floorEntered(2 + save % 500);
    if (!bag) return;
    auto& items = delve::ItemMgr::Inst()->itemList;
    items[static_cast<std::size_t>(save) % items.size()]->Price += 1;
}

// One whole save of the game (five keys as one unit, a backup kept, the end time), timed
// save by save so the slowest ones show as the 99th percentile; the time between saves is
// not counted.
void WholeSave(benchmark::State& state, bool sync, bool bag) {
    const SavingGame game(sync);
    delve::GameMgr& manager = *delve::GameMgr::Inst();
    std::vector<double> millis;
    int save = 0;
    for (auto _ : state) {
        playBetweenSaves(++save, bag);
        const auto start = std::chrono::steady_clock::now();
        manager.saveData();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        millis.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    std::sort(millis.begin(), millis.end());
    state.counters["p50_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["max_ms"] = millis.back();
}

// Headless: nothing is flushed.
void BM_WholeSave200Items(benchmark::State& state) {
    WholeSave(state, false, state.range(0) != 0);
}
BENCHMARK(BM_WholeSave200Items)
    ->ArgName("bag")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);

// The window: every save flushed to the disk.
void BM_WholeSave200ItemsFlushed(benchmark::State& state) {
    WholeSave(state, true, state.range(0) != 0);
}
BENCHMARK(BM_WholeSave200ItemsFlushed)
    ->ArgName("bag")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// The window: the save handed to the writer thread. What the frame pays (the snapshot, the
// hand-off, and telling the outcome the frame after) is timed apart from the time until the
// save and its end time are on the disk. Saves come a floor apart, so each finds the writer
// idle.
void BM_WholeSave200ItemsInBackground(benchmark::State& state) {
    const SavingGame game(true, true);
    delve::GameMgr& manager = *delve::GameMgr::Inst();
    delve::SaveMgr& saves = *delve::SaveMgr::Inst();
    std::vector<double> frame;
    std::vector<double> disk;
    int save = 0;
    for (auto _ : state) {
        playBetweenSaves(++save, state.range(0) != 0);
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        manager.saveData();
        const auto handed = Clock::now();
        saves.waitForSaves();
        const auto written = Clock::now();
        // waitForSaves told the outcome; a frame would have, at about the same cost.
        const std::chrono::duration<double, std::milli> onDisk = written - start;
        const std::chrono::duration<double, std::milli> onFrame = handed - start;
        frame.push_back(onFrame.count());
        disk.push_back(onDisk.count());
        state.SetIterationTime(onFrame.count() / 1000.0);
    }
    std::sort(frame.begin(), frame.end());
    std::sort(disk.begin(), disk.end());
    state.counters["p50_ms"] = frame[frame.size() / 2];
    state.counters["p99_ms"] = frame[frame.size() * 99 / 100];
    state.counters["max_ms"] = frame.back();
    state.counters["disk_p50_ms"] = disk[disk.size() / 2];
    state.counters["disk_p99_ms"] = disk[disk.size() * 99 / 100];
}
BENCHMARK(BM_WholeSave200ItemsInBackground)
    ->ArgName("bag")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
