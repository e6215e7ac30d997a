#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/BuildPaths.hpp"
#include "core/data/Content.hpp"
#include "core/data/ContentCheck.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace {

const std::filesystem::path kData = delve::build::SourceDataDir();

// Reading the shipped data set and tables, as every start does.
void BM_LoadContent(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(delve::LoadContent(kData));
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

// The rules the start checks the content against.
void BM_CheckContent(benchmark::State& state) {
    const delve::Content content = delve::LoadContent(kData);
    for (auto _ : state)
        benchmark::DoNotOptimize(delve::CheckContent(content));
}
BENCHMARK(BM_CheckContent)->Unit(benchmark::kMillisecond);

// The whole start-up step: load, then check.
void BM_LoadAndCheckContent(benchmark::State& state) {
    for (auto _ : state) {
        const delve::Content content = delve::LoadContent(kData);
        benchmark::DoNotOptimize(delve::CheckContent(content));
    }
}
BENCHMARK(BM_LoadAndCheckContent)->Unit(benchmark::kMillisecond);

// The same rule as the start asks it, of the art library it has loaded.
void BM_CheckArtInLibrary(benchmark::State& state) {
    const delve::Content content = delve::LoadContent(kData);
    const auto art = engine::SpriteLibrary::Load(kData / "art");
    for (auto _ : state)
        benchmark::DoNotOptimize(delve::CheckArt(content, art));
}
BENCHMARK(BM_CheckArtInLibrary)->Unit(benchmark::kMillisecond);

// That every picture the content names exists (content_check's art rule).
void BM_CheckArt(benchmark::State& state) {
    const delve::Content content = delve::LoadContent(kData);
    for (auto _ : state)
        benchmark::DoNotOptimize(delve::CheckArt(content, kData / "art"));
}
BENCHMARK(BM_CheckArt)->Unit(benchmark::kMillisecond);

}  // namespace
