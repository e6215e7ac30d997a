#pragma once

#include <cstdint>

#include "engine/scene/Object.hpp"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Engine;
struct Time;
class Collider2D;

// Behaviour attached to a scene object. The scene calls the hooks in this order:
// Awake once when the object first becomes active, OnEnable/OnDisable on every
// activation change, Start once before the first Update, Update and LateUpdate every
// frame while active and enabled, OnDestroy when the object or component goes away.
class Component : public Object {
  public:
    ~Component() override = default;

    // The object that carries this component.
    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    // Shorthand for gameObject().transform().
    [[nodiscard]] Transform& transform() const { return *transform_; }
    // The scene that owns the object.
    [[nodiscard]] Scene& scene() const { return *scene_; }
    // The engine running that scene (time, services, scene switching).
    [[nodiscard]] Engine& engine() const;
    // The engine's frame clock.
    [[nodiscard]] const Time& time() const { return *time_; }

    // The component's own switch; it only runs while its object is active too.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy (defined beside GameObject,
    // whose state it reads).
    [[nodiscard]] inline bool isActiveAndEnabled() const;
    // Where the component stands in its scene's creation order.
    [[nodiscard]] std::uint64_t sequence() const { return sequence_; }

  protected:
    Component() = default;

    // Creation hook: runs once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Runs once before the component's first Update.
    virtual void Start() {}
    // The base versions note that nobody overrode them, so the scene stops calling them;
    // an override must not call them.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDestroy() {}
    // A trigger of this object started to overlap `other`, or `other` (a trigger) overlaps us.
    // Like Update, the base versions note that nobody overrode them, so contacts pass the
    // component by.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { hearsTriggers_ = false; }
    // A solid collider of this object started to touch the solid collider `other`.
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) { hearsCollisions_ = false; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class ContactDispatch;

    void attach(GameObject& owner, std::uint64_t sequence);
    // Brings the hooks in line with the component's effective state.
    void refreshActivation();
    void runStartIfNeeded();
    void destroyNow();

    GameObject* owner_ = nullptr;
    // The owner's transform and scene and the engine's clock: fixed for the component's
    // life and asked for every frame, so kept where reaching them costs no call.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    const Time* time_ = nullptr;
    // Where the component stands in its scene's creation order.
    std::uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
    bool hearsTriggers_ = true;
    bool hearsCollisions_ = true;
    // Which of the scene's frame pass lists hold the component.
    static constexpr std::uint8_t kStarting = 1U;
    static constexpr std::uint8_t kUpdating = 2U;
    static constexpr std::uint8_t kLateUpdating = 4U;
    std::uint8_t lists_ = 0;
    // The number of the pass that was at the owner when the component was added: that
    // pass leaves it for the next.
    std::uint64_t heldPass_ = 0;
};

}  // namespace engine
