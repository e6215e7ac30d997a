// Start-up without a window: reading and checking the shipped content (the data set, the
// row tables, the sprite and sound catalogues, the settings), and building the main scene
// up to its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "BenchDir.hpp"
#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "engine/Engine.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace {

std::filesystem::path FreshDir() {
    const auto dir = bench::UniqueTempDir("delve-startup-bench");
    return dir;
}

void BM_ContentLoad(benchmark::State& state) {
    const auto dir = FreshDir();
    for (auto _ : state) {
        delve::GameConfig config;
        config.contentDir = delve::build::SourceDataDir();
        std::ostringstream err;
        if (!delve::LoadGameData(config, dir, err)) state.SkipWithError("content did not load");
        benchmark::DoNotOptimize(config.content.get());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

// The art library from the art folder's index, as a start reads it.
void BM_SpriteLibraryFromIndex(benchmark::State& state) {
    const std::filesystem::path art = std::filesystem::path(delve::build::SourceDataDir()) / "art";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::SpriteLibrary::Load(art));
}
BENCHMARK(BM_SpriteLibraryFromIndex)->Unit(benchmark::kMillisecond);

// The same from every picture's header, as it is read without an index.
void BM_SpriteLibraryFromFiles(benchmark::State& state) {
    const std::filesystem::path art = std::filesystem::path(delve::build::SourceDataDir()) / "art";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::SpriteLibrary::Scan(art));
}
BENCHMARK(BM_SpriteLibraryFromFiles)->Unit(benchmark::kMillisecond);

void BM_MainSceneToFirstFrame(benchmark::State& state) {
    delve::GameConfig config;
    config.contentDir = delve::build::SourceDataDir();
    std::ostringstream err;
    const auto dir = FreshDir();
    delve::LoadGameData(config, dir, err);
    config.syncSaves = false;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        state.ResumeTiming();
        engine::Engine engine(engine::Services::Headless(dir, 1, engine::WallTime{}));
        delve::RegisterScenes(engine.scenes(), config);
        engine.scenes().LoadScene("main");
        engine.StepFrames(1);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MainSceneToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
