#pragma once

#include "engine/scene/Ref.hpp"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

// Whose life a routine, subscription or tween follows: it belongs to that object's scene
// and ends when the object is destroyed. Built implicitly from a component, an object or
// a transform; built from a scene it lives as long as the scene itself.
class Owner {
  public:
    Owner(Component& component);  // NOLINT(google-explicit-constructor)
    Owner(GameObject& object);    // NOLINT(google-explicit-constructor)
    Owner(Transform& transform);  // NOLINT(google-explicit-constructor)
    Owner(Scene& scene);          // NOLINT(google-explicit-constructor)

    // The scene whose systems run the work.
    [[nodiscard]] Scene& scene() const { return *scene_; }
    // False once the owning object is destroyed; always true for a scene owner.
    [[nodiscard]] bool alive() const { return !bound_ || ref_.get() != nullptr; }
    // True when the scene itself is the owner.
    [[nodiscard]] bool isScene() const { return !bound_; }
    // The owning object, or nullptr for a scene owner or a destroyed one.
    [[nodiscard]] Object* object() const { return ref_.get(); }

  private:
    Scene* scene_;
    Ref<Object> ref_;
    bool bound_;
};

}  // namespace engine
