/*
 * Captures the scene and, except for a scene owner, a Ref to the object whose destruction ends the
 * work; bound_ tells a scene's empty Ref from a dead object's.
 */
#include "engine/time/Owner.hpp"

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

Owner::Owner(Component& component)
    : scene_(&component.scene()), ref_(static_cast<Object*>(&component)), bound_(true) {}

Owner::Owner(GameObject& object)
    : scene_(&object.scene()), ref_(static_cast<Object*>(&object)), bound_(true) {}

Owner::Owner(Transform& transform) : Owner(transform.gameObject()) {}

Owner::Owner(Scene& scene) : scene_(&scene), bound_(false) {}

}  // namespace engine
