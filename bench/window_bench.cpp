// The window's frame without a display: the shipped game stepped and drawn at 540 × 960 by
// SDL's software renderer into memory, as the window does when the machine has no GPU.
// What the window adds on top is handing the picture to the display.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "BenchDir.hpp"
#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/sdl/FrameRenderer.hpp"
#include "platform/sdl/GameHost.hpp"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The timed frames go through here, so an instruction count can be limited to them:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedFrame*'
[[gnu::noinline]] void TimedFrame(const std::function<void()>& frame) {
    frame();
}

// Arguments: whether the inventory is open over the battle, whether every frame is drawn
// whole (as before frames were compared) instead of only where it changed, and whether the
// frames are paced as the window paces them, a frame's time apart. Back to back, each frame
// finds the last one's memory in the caches; a window's frame mostly does not.
void BM_WindowFrame(benchmark::State& state) {
    const bool panel = state.range(0) != 0;
    const bool whole = state.range(1) != 0;
    const bool paced = state.range(2) != 0;
    const auto dir = bench::UniqueTempDir("delve-window-bench");
    delve::GameConfig config;
    config.contentDir = delve::build::SourceDataDir();
    config.syncSaves = false;
    std::ostringstream err;
    if (!delve::LoadGameData(config, dir, err)) {
        state.SkipWithError("content did not load");
        return;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no SDL video");
        return;
    }
    {
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
        const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(
            SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
        delve::sdl::FrontEndHooks hooks;
        hooks.registerScenes = [&config](engine::SceneManager& scenes) {
            delve::RegisterScenes(scenes, config);
        };
        delve::sdl::GameHost host(dir, config, hooks, std::make_unique<engine::NullMixer>());
        engine::Engine& engine = host.engine();
        engine.log().setSink([](const engine::Log::Line&) {});
        host.platform().setScreenSize({kWidth, kHeight});
        delve::sdl::FrameRenderer painter(*renderer, engine.log(), "ja", host.sprites(),
                                          SDL_PIXELFORMAT_ARGB8888, surface.get());
        const SDL_Rect area{0, 0, kWidth, kHeight};
        const auto frame = [&] {
            engine.Step(engine.frameSeconds());
            if (whole) painter.Invalidate();
            painter.Draw(engine.scenes().active(), area);
        };
        // The same battle every run, so runs meet the same floor changes.
        engine.random().reseed(3);
        engine.scenes().LoadScene("main");
        for (int i = 0; i < 30; ++i)
            frame();
        if (panel) engine.scenes().active()->system<engine::UiSystem>().Tap("footerBtn1");
        // Past the panel's opening and the first scaled copies.
        for (int i = 0; i < 60; ++i)
            frame();
        double drawn = 0.0;
        for (auto _ : state) {
            if (paced) {
                state.PauseTiming();
                std::this_thread::sleep_for(std::chrono::duration<double>(engine.frameSeconds()));
                state.ResumeTiming();
            }
            TimedFrame(frame);
            for (const SDL_Rect& r : painter.drawnRects())
                drawn += static_cast<double>(r.w) * r.h;
        }
        state.counters["drawn_px/frame"] =
            benchmark::Counter(drawn / static_cast<double>(state.iterations()));
    }
    SDL_Quit();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WindowFrame)
    ->ArgNames({"panel", "whole", "paced"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Iterations(900)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
