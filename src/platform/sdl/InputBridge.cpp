/*
 * Turns SDL's event queue into calls on the active scene's key and pointer systems. Pump drains
 * the queue once per frame, and positions pass through toGame, which rests on the same game area
 * the renderer draws into. The last mouse position and the ids of fingers carry over between
 * calls.
 */
#include "platform/sdl/InputBridge.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/KeyInput.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/sdl/FrameRenderer.hpp"

namespace delve::sdl {

// Asked afresh on each call, so a resized window takes effect at once.
SDL_Rect InputBridge::gameArea() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(&renderer_, &w, &h);
    return FrameRenderer::GameArea(w, h);
}

// Maps window units to game pixels in two steps: scale to output pixels, which differ on
// high-density displays, then subtract the game area's corner and flip y to count up from the
// bottom. With a 540×960 window, a 1080×1920 output and an area filling it, (135, 240) scales to
// (270, 480) and becomes (270, 1440). Points on the bars fall outside 0 to the area's size and are
// not clamped.
engine::Vec2 InputBridge::toGame(float x, float y) const {
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(&window_, &ww, &wh);
    int ow = 1;
    int oh = 1;
    SDL_GetRendererOutputSize(&renderer_, &ow, &oh);
    // The floor of 1 keeps a zero window size from dividing by zero.
    const float sx = static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    const SDL_Rect area = gameArea();
    return {x * sx - static_cast<float>(area.x),
            static_cast<float>(area.h) - (y * sy - static_cast<float>(area.y))};
}

int InputBridge::touchId(SDL_FingerID finger) {
    const auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    const int id = static_cast<int>(fingers_.size()) + engine::UiSystem::kTouch;
    fingers_[finger] = id;
    return id;
}

void InputBridge::Pump(engine::Engine& engine) {
    // Looked up once, so every event of this batch goes to the same scene; it may be null, in
    // which case pointer events are dropped.
    engine::Scene* scene = engine.scenes().active();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                engine.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                // Only noted here; the window loop takes the flag after stepping the engine and
                // has the whole frame drawn again.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    // With no scene to handle going back, the key leaves the game.
                    if (scene == nullptr) {
                        engine.RequestQuit();
                        break;
                    }
                    auto& keys = scene->system<engine::KeyInput>();
                    keys.Press(engine::Key::back);
                    if (keys.backButtonLeavesApp) engine.RequestQuit();
                } else if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                           e.key.repeat == 0 && scene != nullptr) {
                    // Key repeats are skipped, so holding Enter submits once.
                    scene->system<engine::KeyInput>().Press(engine::Key::submit);
                } else if (e.key.keysym.sym == SDLK_F12 && e.key.repeat == 0 && scene != nullptr) {
                    scene->system<engine::KeyInput>().Press(engine::Key::developerPanel);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Fingers arrive as their own events; their mouse copies are ignored.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                    scene == nullptr)
                    break;
                mouse_ = toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    scene->system<engine::UiSystem>().PointerDown(mouse_, engine::UiSystem::kMouse);
                } else {
                    scene->system<engine::UiSystem>().PointerUp(mouse_, engine::UiSystem::kMouse);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || scene == nullptr) break;
                mouse_ = toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                scene->system<engine::UiSystem>().PointerMove(mouse_, engine::UiSystem::kMouse);
                break;
            case SDL_MOUSEWHEEL:
                if (scene == nullptr) break;
                // The scroll goes to where the mouse was last seen, as kept by the button and
                // motion cases.
                scene->system<engine::UiSystem>().Scroll(
                    mouse_, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (scene == nullptr) break;
                int ww = 1;
                int wh = 1;
                SDL_GetWindowSize(&window_, &ww, &wh);
                // SDL gives finger positions as fractions of the window, while toGame expects
                // window units: 0.25 across a 540-wide window is 135.
                const engine::Vec2 at = toGame(e.tfinger.x * static_cast<float>(ww),
                                               e.tfinger.y * static_cast<float>(wh));
                const int id = touchId(e.tfinger.fingerId);
                auto& ui = scene->system<engine::UiSystem>();
                if (e.type == SDL_FINGERDOWN) ui.PointerDown(at, id);
                if (e.type == SDL_FINGERMOTION) ui.PointerMove(at, id);
                if (e.type == SDL_FINGERUP) {
                    ui.PointerUp(at, id);
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace delve::sdl
