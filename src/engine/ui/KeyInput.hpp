#pragma once

#include <set>

#include "engine/scene/Scene.hpp"
#include "engine/ui/Event.hpp"

namespace engine {

// Keys the game listens for: the device back button (Escape on a desktop), Enter, which
// confirms what a screen offers first, and the developer panel's key (F12 on a desktop).
enum class Key { back, submit, developerPanel };

// Key presses of one scene. The platform reports them between frames; during the next
// frame GetKeyDown reads true and onBack has been told.
class KeyInput : public SceneSystem {
  public:
    explicit KeyInput(Scene& /*scene*/) {}

    // Whether the back button ends the game (the front end quits, saving first).
    bool backButtonLeavesApp = true;
    // Told at the start of the frame after the back button was pressed.
    Event<> onBack;

    // A press from the platform, seen in the next frame.
    void Press(Key key) { pending_.insert(key); }
    // True during the frame after `key` was pressed.
    [[nodiscard]] bool GetKeyDown(Key key) const { return down_.count(key) > 0; }

    void PreUpdate() override {
        down_ = std::move(pending_);
        pending_.clear();
        if (GetKeyDown(Key::back)) onBack.Invoke();
    }
    void LateUpdate() override { down_.clear(); }

  private:
    std::set<Key> pending_;
    std::set<Key> down_;
};

}  // namespace engine
