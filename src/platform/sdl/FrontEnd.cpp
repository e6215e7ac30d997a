#include "platform/sdl/FrontEnd.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "app/Paths.hpp"
#include "app/Report.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/audio/DeferredMixer.hpp"
#include "platform/sdl/FrameRenderer.hpp"
#include "platform/sdl/FrameTally.hpp"
#include "platform/sdl/GameHost.hpp"
#include "platform/sdl/InputBridge.hpp"
#include "platform/sdl/SdlMixer.hpp"

namespace delve::sdl {

namespace {

// Whether the kernel offers a GPU to draw with. Without one, OpenGL is Mesa's software
// rasterizer: a dozen drawing threads and some 90 MB of compiler for what SDL's own
// software renderer draws on one thread for less CPU in all.
// Seconds since the process started, from the kernel's own record (10 ms steps).
std::optional<double> SecondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // Field 22, counted after the command name (which may hold spaces) closes.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    const long ticks = sysconf(_SC_CLK_TCK);
    if (field.empty() || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    const double started = std::stod(field) / static_cast<double>(ticks);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

bool HasRenderNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// Starts the SDL libraries the front end uses, and stops them again.
class SdlSession {
  public:
    explicit SdlSession(Uint32 flags) {
        ok_ = SDL_Init(flags) == 0;
        if (!ok_) error_ = SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
        if (TTF_WasInit() == 0) TTF_Init();
    }
    ~SdlSession() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    bool ok_ = false;
    std::string error_;
};

bool PrepareDataDir(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) error = "cannot use data folder " + dir.string() + ": " + ec.message();
    return !ec;
}

// Writes what `renderer` holds, the whole output as the player sees it, as a PNG; empty
// on success, else the reason.
std::string SavePng(SDL_Renderer& renderer, const std::filesystem::path& path) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(&renderer, &w, &h) != 0)
        return std::string("cannot read the screen: ") + SDL_GetError();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!shot) return std::string("cannot make an image: ") + SDL_GetError();
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                             shot->pitch) != 0)
        return std::string("cannot read the screen: ") + SDL_GetError();
    if (IMG_SavePNG(shot.get(), path.string().c_str()) != 0)
        return "cannot write " + path.string() + ": " + IMG_GetError();
    return {};
}

// The runner of a script's actions (none for an empty script), whose pictures `shoot`
// takes. False with `error` filled when the script asks for what the game cannot do.
bool StartScript(const std::string& name, std::vector<ScriptAction> actions,
                 const GameConfig& config, const ScriptRunner::Shot& shoot,
                 std::optional<ScriptRunner>& runner, std::string& error) {
    if (actions.empty()) return true;
    runner.emplace(std::move(actions), shoot, config.debug);
    if (const auto problem = runner->Check()) {
        error = "script " + name + " " + *problem;
        return false;
    }
    return true;
}

// Real seconds since `start`.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int RunWindow(const CommandLine& cl, const GameConfig& config, const FrontEndHooks& hooks) {
    const auto wallStart = std::chrono::steady_clock::now();
    // Before any thread starts, so that every one of them holds the request back.
    FrameTally tally;
    const auto dataDir = UserDataDir(cl.dataDir);
    std::string error;
    // Filled once there is something to draw with.
    ScriptRunner::Shot shoot;
    std::vector<ScriptAction> actions;
    std::optional<ScriptRunner> script;
    if (!PrepareDataDir(dataDir, error) || (cl.script && !LoadScript(*cl.script, actions, error)) ||
        !StartScript(
            cl.script.value_or(""), std::move(actions), config,
            [&shoot](const std::filesystem::path& path) { return shoot(path); }, script, error)) {
        std::cerr << "delve: " << error << "\n";
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Plain hints: SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment
    // still choose otherwise.
    if (!HasRenderNode()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok()) {
        std::cerr << "delve: cannot open a window (" << sdl.error()
                  << "); without a display try --headless or --screenshot\n";
        return 2;
    }
    SDL_Window* window =
        SDL_CreateWindow("Delve", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                         kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::cerr << "delve: cannot open a window: " << SDL_GetError() << "\n";
        return 2;
    }
    SDL_SetWindowMinimumSize(window, 160, 240);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        std::cerr << "delve: cannot draw in the window: " << SDL_GetError() << "\n";
        SDL_DestroyWindow(window);
        return 2;
    }
    int code = 0;
    {
        // The sound system may take a third of a second to find no card; the title is
        // drawn meanwhile and its music starts once the device is open.
        auto mixer =
            std::make_unique<engine::DeferredMixer>([]() -> std::unique_ptr<engine::IMixer> {
                auto device = std::make_unique<SdlMixer>();
                if (!device->audible())
                    std::cerr << "[SdlMixer] no sound device: playing silently\n";
                return device;
            });
        GameHost host(dataDir, config, hooks, std::move(mixer));
        engine::Engine& engine = host.engine();
        FrameRenderer painter(*renderer, engine.log(), host.language(), host.sprites(),
                              SDL_GetWindowPixelFormat(window));
        InputBridge input(*window, *renderer);
        shoot = [&](const std::filesystem::path& path) {
            painter.Draw(engine.scenes().active(), input.gameArea());
            return SavePng(*renderer, path);
        };

        const std::string first = cl.scene.value_or("title");
        if (!engine.scenes().HasScene(first)) {
            std::cerr << "delve: " << UnknownSceneMessage(first, engine.scenes().SceneNames())
                      << "\n";
            code = 2;
        } else {
            engine.scenes().LoadScene(first);
        }
        using Clock = std::chrono::steady_clock;
        Clock::time_point last = Clock::now();
        Clock::time_point due = last;
        while (code == 0 && !engine.quitRequested()) {
            const Clock::time_point frameStart = Clock::now();
            const SDL_Rect area = input.gameArea();
            host.platform().setScreenSize({static_cast<float>(area.w), static_cast<float>(area.h)});
            input.Pump(engine);
            if (script && script->BeforeFrame(engine) == ScriptRunner::State::failed) {
                std::cerr << "delve: script " << *cl.script << " " << script->error() << "\n";
                code = 3;
            }
            if (code != 0 || engine.quitRequested()) break;
            const double elapsed = std::chrono::duration<double>(frameStart - last).count();
            last = frameStart;
            // A long stall (a dragged window) counts as one ordinary frame, not a jump.
            const float delta =
                elapsed > 0.25 ? engine.frameSeconds() : static_cast<float>(elapsed);
            engine.Step(std::max(delta, 0.001f));
            if (input.TakeExposed()) painter.Invalidate();
            painter.Draw(engine.scenes().active(), input.gameArea());
            if (painter.keepsPixels()) {
                // The window's surface is the picture: hand over only what was redrawn.
                const std::vector<SDL_Rect>& drawn = painter.drawnRects();
                SDL_RenderFlush(renderer);
                if (!drawn.empty())
                    SDL_UpdateWindowSurfaceRects(window, drawn.data(),
                                                 static_cast<int>(drawn.size()));
            } else {
                SDL_RenderPresent(renderer);
            }
            if (engine.time().frameCount == 1) {
                if (const auto since = SecondsSinceLaunch()) {
                    engine.log().Info("[FrontEnd] first frame drawn " +
                                      std::to_string(static_cast<int>(*since * 1000.0)) +
                                      " ms after launch");
                }
            }
            tally.Drawn(engine.log());
            // Frames fall due at even steps, so the rate holds at the target instead of
            // losing each sleep's rounding; more than a frame behind (a stall), the steps
            // start again from now rather than rush to catch up.
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / std::max(1, engine.time().targetFrameRate)));
            due += period;
            if (const Clock::time_point now = Clock::now(); now - due > period) due = now;
            std::this_thread::sleep_until(due);
        }
        if (script) {
            if (const auto unfinished = script->Unfinished(); unfinished && code == 0) {
                std::cerr << "delve: script " << *cl.script << " " << *unfinished << "\n";
                code = 3;
            }
        }
        if (hooks.onLeave) hooks.onLeave(engine);
        if (cl.report) std::cout << BuildReport(engine, SecondsSince(wallStart)).dump() << "\n";
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return code;
}

namespace {

// RenderScreenshot with the exit code: 2 for a bad request or an unwritable file, 3 when
// the script failed.
int RenderOffscreen(const ScreenshotRequest& request, const std::string& scriptName,
                    const FrontEndHooks& hooks, std::string& error) {
    const auto wallStart = std::chrono::steady_clock::now();
    if (!PrepareDataDir(request.dataDir, error)) return 2;
    // No display needed: the offscreen driver and a renderer that paints into memory.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, request.width, request.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = std::string("cannot make an image to draw on: ") + SDL_GetError();
        return 2;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return 2;
    }
    int code = 0;
    {
        // Screenshots are silent.
        GameHost host(request.dataDir, request.config, hooks,
                      std::make_unique<engine::NullMixer>());
        engine::Engine& engine = host.engine();
        const SDL_Rect area = FrameRenderer::GameArea(request.width, request.height);
        host.platform().setScreenSize({static_cast<float>(area.w), static_cast<float>(area.h)});
        FrameRenderer painter(*renderer, engine.log(), host.language(), host.sprites(),
                              surface->format->format);
        std::optional<ScriptRunner> script;
        const auto shoot = [&](const std::filesystem::path& path) {
            painter.Draw(engine.scenes().active(), area);
            return SavePng(*renderer, path);
        };
        if (!engine.scenes().HasScene(request.scene)) {
            error = UnknownSceneMessage(request.scene, engine.scenes().SceneNames());
            code = 2;
        } else if (!StartScript(scriptName, request.script, request.config, shoot, script, error)) {
            code = 2;
        } else {
            engine.scenes().LoadScene(request.scene);
            const auto frame = [&] {
                engine.Step(engine.frameSeconds());
                painter.Draw(engine.scenes().active(), area);
            };
            while (script && script->state() == ScriptRunner::State::running &&
                   engine.time().unscaledTime < script->longestRun() && !engine.quitRequested()) {
                if (script->BeforeFrame(engine) != ScriptRunner::State::running) break;
                frame();
            }
            if (script) {
                if (script->state() == ScriptRunner::State::failed) {
                    error = "script " + scriptName + " " + script->error();
                    code = 3;
                } else if (const auto unfinished = script->Unfinished()) {
                    error = "script " + scriptName + " " + *unfinished;
                    code = 3;
                }
            }
            for (int i = 0; code == 0 && i < std::max(1, request.frames); ++i)
                frame();
            SDL_RenderPresent(renderer);
            if (code == 0 && IMG_SavePNG(surface, request.output.string().c_str()) != 0) {
                error = "cannot write " + request.output.string() + ": " + IMG_GetError();
                code = 2;
            }
            if (request.report != nullptr)
                *request.report << BuildReport(engine, SecondsSince(wallStart)).dump() << "\n";
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return code;
}

}  // namespace

bool RenderScreenshot(const ScreenshotRequest& request, const FrontEndHooks& hooks,
                      std::string& error) {
    return RenderOffscreen(request, "(given)", hooks, error) == 0;
}

int RunScreenshot(const CommandLine& cl, const GameConfig& config, const FrontEndHooks& hooks) {
    ScreenshotRequest request;
    request.output = cl.screenshotPath;
    request.scene = cl.scene.value_or("title");
    request.frames = cl.frames;
    request.width = cl.width;
    request.height = cl.height;
    request.dataDir = UserDataDir(cl.dataDir);
    request.config = config;
    if (cl.report) request.report = &std::cout;
    std::string error;
    if (cl.script && !LoadScript(*cl.script, request.script, error)) {
        std::cerr << "delve: " << error << "\n";
        return 2;
    }
    const int code = RenderOffscreen(request, cl.script.value_or(""), hooks, error);
    if (code != 0) std::cerr << "delve: " << error << "\n";
    return code;
}

}  // namespace delve::sdl
