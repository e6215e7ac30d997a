#pragma once

#include "engine/scene/Component.hpp"

namespace delve {

// A component with a one-time set-up that other objects may trigger before the engine
// has woken the component: whoever comes first runs Init, and only once.
class ComponentWithInit : public engine::Component {
  public:
    // Runs Init unless it already ran on this instance.
    void InitIfNeeded() {
        if (_isInitialized) return;
        _isInitialized = true;
        Init();
    }

  protected:
    // The one-time set-up; derived managers override it.
    virtual void Init() {}
    // Creation hook: runs when the engine wakes the component.
    void Awake() override {}

    bool _isInitialized = false;
};

}  // namespace delve
