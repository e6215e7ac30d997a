// How fast the whole game runs headless: one game minute of the main scene per iteration,
// on the shipped content, from a fresh save each time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchDir.hpp"
#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "engine/Engine.hpp"

namespace {

void BM_GameMinute(benchmark::State& state) {
    delve::GameConfig config;
    config.contentDir = delve::build::SourceDataDir();
    config.content = std::make_shared<const delve::Content>(delve::LoadContent(config.contentDir));
    const auto dir = bench::UniqueTempDir("delve-bench");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Engine engine(engine::Services::Headless(dir, 1, engine::WallTime{}));
        delve::RegisterScenes(engine.scenes(), config);
        engine.scenes().LoadScene("main");
        state.ResumeTiming();
        engine.StepFrames(30 * 60);
    }
    std::filesystem::remove_all(dir);
    state.counters["frames/s"] =
        benchmark::Counter(30.0 * 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GameMinute)->Unit(benchmark::kMillisecond);

}  // namespace
