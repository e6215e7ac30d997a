#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

// Clears out whatever was spawned under this object when it is switched off.
class destroyOnDisable : public engine::Component {
  protected:
    void OnDisable() override {
        const auto children = gameObject().children();
        for (engine::GameObject* child : children)
            scene().Destroy(*child);
    }
};

}  // namespace delve
