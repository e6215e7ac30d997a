/*
 * Times sorting, saving and loading an inventory filled to its limit. All four benchmarks share
 * one headless game, built on the first call to world(), and reach its managers through Inst(), so
 * each calls world() before anything else. The two that replace the item list refill it at the
 * end, which leaves a full one for whatever runs next.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchDir.hpp"
#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/data/Content.hpp"
#include "engine/Engine.hpp"
#include "items/ItemMgr.hpp"
#include "save/SaveMgr.hpp"

namespace {

using delve::ItemMgr;

// The main scene on the shipped content with a full inventory of mixed entries.
class FullInventory {
  public:
    FullInventory() {
        dir_ = bench::UniqueTempDir("delve-items-bench");
        engine_ = std::make_unique<engine::Engine>(
            engine::Services::Headless(dir_, 1, std::chrono::system_clock::now()));
        delve::GameConfig config;
        config.content = std::make_shared<const delve::Content>(
            delve::LoadContent(delve::build::SourceDataDir()));
        delve::RegisterScenes(engine_->scenes(), config);
        engine_->scenes().LoadScene("main");
        engine_->StepFrames(1);
        fill();
    }
    ~FullInventory() {
        // The engine goes first, so nothing it owns still uses the folder when that is deleted.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Refills the inventory to the limit, alternating kinds so the sort has work to do.
    void fill() {
        ItemMgr& items = *ItemMgr::Inst();
        items.discardAllItem();
        const int ids[] = {200, 1, 110, 20, 140, 30, 170, 70, 210, 90};
        // The loop ends on the number of entries held, not on i. For i = 13 it adds id 20 + 6 = 26
        // with the arguments 4 and 4.
        for (int i = 0; items.ITEM_COUNT() < ItemMgr::ITEM_LIMIT; ++i) {
            items.addItem(ids[i % 10] + (i % 7), 1 + i % 5, i % 9);
        }
    }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

FullInventory& world() {
    static FullInventory w;
    return w;
}

void BM_SortFullInventory(benchmark::State& state) {
    world();
    ItemMgr& items = *ItemMgr::Inst();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this untimed reversal, every pass after the first would sort a list already in
        // order.
        std::reverse(items.itemList.begin(), items.itemList.end());
        state.ResumeTiming();
        items.SortItemList();
        benchmark::DoNotOptimize(items.itemList.data());
    }
}
BENCHMARK(BM_SortFullInventory);

void BM_SaveItemListFull(benchmark::State& state) {
    world();
    delve::SaveMgr& save = *delve::SaveMgr::Inst();
    for (auto _ : state)
        save.saveItemList(false);
}
BENCHMARK(BM_SaveItemListFull)->Unit(benchmark::kMillisecond);

void BM_LoadItemListFull(benchmark::State& state) {
    world();
    delve::SaveMgr& save = *delve::SaveMgr::Inst();
    // Writes the full list first, so the timed loads have it to read back.
    save.saveItemList(false);
    for (auto _ : state) {
        save.loadItemList();
        benchmark::DoNotOptimize(ItemMgr::Inst()->itemList.data());
    }
    world().fill();
}
BENCHMARK(BM_LoadItemListFull)->Unit(benchmark::kMillisecond);

void BM_LegacyRecordsRoundTrip(benchmark::State& state) {
    world();
    ItemMgr& items = *ItemMgr::Inst();
    const auto records = items.getDataToSave();
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied off the clock, so each pass loads the same records into an empty inventory.
        items.discardAllItem();
        state.ResumeTiming();
        items.loadItemData(records);
    }
    world().fill();
}
BENCHMARK(BM_LegacyRecordsRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
