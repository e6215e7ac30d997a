#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/math/Vec.hpp"

namespace engine {
class Engine;
}

namespace delve::sdl {

// Turns SDL's events into the engine's: mouse and fingers become pointer events in the
// game area's pixels, the wheel scrolls, Escape and the window's close button are the
// back button, F12 the developer panel's key.
class InputBridge {
  public:
    InputBridge(SDL_Window& window, SDL_Renderer& renderer)
        : window_(window), renderer_(renderer) {}

    // The 2:3 game area of the window's current size, in output pixels.
    [[nodiscard]] SDL_Rect gameArea() const;
    // Handles every waiting event.
    void Pump(engine::Engine& engine);
    // Whether the window lost what it showed since the last call (uncovered, restored).
    bool TakeExposed() { return std::exchange(exposed_, false); }

  private:
    // A window position (in window points) in game-area pixels, y up.
    [[nodiscard]] engine::Vec2 toGame(float x, float y) const;
    [[nodiscard]] int touchId(SDL_FingerID finger);

    SDL_Window& window_;
    SDL_Renderer& renderer_;
    engine::Vec2 mouse_;
    std::map<SDL_FingerID, int> fingers_;
    bool exposed_ = false;
};

}  // namespace delve::sdl
