#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

class GameObject;

// Fades a whole subtree and decides whether it takes touches: a group that does not
// block raycasts lets taps through to what lies below; a non-interactable group keeps
// its buttons from reacting (they still catch the tap).
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk up: groups above this one do not count.
    bool ignoreParentGroups = false;
};

// The product of the alphas of the enabled groups on `obj` and above it.
float GroupAlpha(const GameObject& obj);
// False when an enabled group on `obj` or above it is not interactable.
bool GroupInteractable(const GameObject& obj);
// False when an enabled group on `obj` or above it does not block raycasts.
bool GroupBlocksRaycasts(const GameObject& obj);

}  // namespace engine
