// What a headless frame of the whole game costs beside Box2D's own step: ten game minutes
// of the main scene on the shipped content, from a fresh save, with the saves not flushed
// to the disk and only the last one written (as a headless run does). The counters give CPU
// microseconds per frame, Box2D's step as its own clock measured it in the same frames, their
// ratio, frames per CPU second and how much faster than real time that is.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "BenchDir.hpp"
#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace {

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_HeadlessFrame(benchmark::State& state) {
    constexpr int kFrames = 30 * 60 * 10;
    delve::GameConfig config;
    config.contentDir = delve::build::SourceDataDir();
    config.content = std::make_shared<const delve::Content>(delve::LoadContent(config.contentDir));
    config.syncSaves = false;
    config.holdSaves = true;
    const auto dir = bench::UniqueTempDir("delve-frame-bench");
    double cpu = 0.0;
    double box2d = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto engine = std::make_unique<engine::Engine>(
            engine::Services::Headless(dir, 3, engine::WallTime{}));
        delve::RegisterScenes(engine->scenes(), config);
        engine->scenes().LoadScene("main");
        engine->StepFrames(1);
        auto& physics = engine->scenes().active()->system<engine::PhysicsWorld>();
        const double box2dBefore = physics.box2dStepSeconds();
        state.ResumeTiming();
        const double start = ProcessSeconds();
        engine->StepFrames(kFrames);
        cpu += ProcessSeconds() - start;
        box2d += physics.box2dStepSeconds() - box2dBefore;
        frames += kFrames;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    const double n = static_cast<double>(frames);
    state.counters["us/frame"] = cpu / n * 1e6;
    state.counters["box2d_us/frame"] = box2d / n * 1e6;
    state.counters["frame/box2d"] = box2d > 0.0 ? cpu / box2d : 0.0;
    state.counters["frames/cpu_s"] = n / cpu;
    state.counters["x_realtime"] = n / 30.0 / cpu;
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
