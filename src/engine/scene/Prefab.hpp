#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

// A template that builds an object: a builder function plus the active state that every
// copy keeps. The copy is built switched off, so no hook runs before the builder has set
// every value, and then takes the template's state.
class Prefab {
  public:
    using Builder = std::function<void(GameObject&)>;

    Prefab() = default;
    Prefab(std::string objectName, Builder builder, bool active = true)
        : name_(std::move(objectName)), builder_(std::move(builder)), active_(active) {}

    [[nodiscard]] bool valid() const { return static_cast<bool>(builder_); }
    // The state copies start in.
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    [[nodiscard]] const std::string& name() const { return name_; }

    // Builds a new copy under `parent` (or at the root) and returns it.
    GameObject& Instantiate(Scene& scene, GameObject* parent = nullptr) const {
        GameObject& obj = scene.CreateObject(name_, parent);
        obj.SetActive(false);
        if (builder_) builder_(obj);
        obj.SetActive(active_);
        return obj;
    }

  private:
    std::string name_;
    Builder builder_;
    bool active_ = true;
};

}  // namespace engine
