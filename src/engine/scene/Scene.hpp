#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.hpp"

namespace engine {

class Engine;
class Scene;

// Per-scene machinery that runs around the component updates (physics, routines,
// tweens, timers). Created on first use through Scene::system<T>(). The base versions of
// the hooks note that nobody overrode them, so the scene stops calling them; an override
// must not call them.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // Before the components' Update: physics steps and contact events.
    virtual void PreUpdate() { preUpdates_ = false; }
    // After Update: routines, timers, tweens.
    virtual void Update() { updates_ = false; }
    // After LateUpdate, before destroyed objects are freed.
    virtual void LateUpdate() { lateUpdates_ = false; }

  private:
    friend class Scene;

    // Whether the hook may have been overridden (until its base version runs).
    bool preUpdates_ = true;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

// Owns every object of one loaded scene and runs its frames. While a scene is being
// built nothing wakes; Activate() then wakes everything in creation order, the way a
// loaded scene comes alive with all its values already set.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Engine& engine() const { return engine_; }
    // False while the builder is still filling the scene.
    [[nodiscard]] bool isLive() const { return live_; }

    // Makes a new object, active, under `parent` (or at the root).
    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);
    // Destroys the object and its subtree: hooks run now, memory is freed after the frame.
    void Destroy(GameObject& object);
    // Destroys one component.
    void Destroy(Component& component);

    // The first component of type T on an object active in the hierarchy, or nullptr.
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const {
        for (const auto& obj : objects_) {
            if (obj->isDestroyed() || !obj->activeInHierarchy()) continue;
            if (T* t = obj->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every such component, in object creation order.
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const auto& obj : objects_) {
            if (obj->isDestroyed() || !obj->activeInHierarchy()) continue;
            for (T* t : obj->GetComponents<T>())
                found.push_back(t);
        }
        return found;
    }
    // The first object with this name, active or not.
    [[nodiscard]] GameObject* FindObject(const std::string& objectName) const;
    // The first active object carrying this tag.
    [[nodiscard]] GameObject* FindWithTag(const std::string& objectTag) const;

    // The scene's instance of system S if one was made, else nullptr.
    template <class S>
    [[nodiscard]] S* findSystem() const {
        const std::type_info& key = typeid(S);
        // One type has one type_info in practice; comparing addresses first spares a
        // string compare for every other system passed on the way (systems are looked up
        // many times a frame).
        for (const auto& [type, sys] : systems_) {
            if (type == &key) return static_cast<S*>(sys.get());
        }
        for (const auto& [type, sys] : systems_) {
            if (*type == key) return static_cast<S*>(sys.get());
        }
        return nullptr;
    }

    // The scene's instance of system S, created on first use.
    template <class S>
    S& system() {
        if (S* found = findSystem<S>()) return *found;
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        systems_.emplace_back(&typeid(S), std::move(owned));
        preUpdatingSystems_.items.push_back(&ref);
        updatingSystems_.items.push_back(&ref);
        lateUpdatingSystems_.items.push_back(&ref);
        return ref;
    }

    // Wakes the built scene (Awake and OnEnable of every active component).
    void Activate();
    // Runs one frame: PreUpdate systems, Start, Update, systems, LateUpdate, cleanup.
    void RunFrame();

    // The next number of the scene's creation order (objects, components).
    std::uint64_t nextSequence() { return ++sequence_; }
    // Counts changes that a layout pass may read: objects in or right under a branch with
    // layout components re-parented, reordered, switched or destroyed, their components
    // added, removed or switched and their rectangles edited (see
    // GameObject::NoteLayoutChange). The layout compares it with the count it saw.
    [[nodiscard]] std::uint64_t layoutChanges() const { return layoutChanges_; }
    void NoteLayoutChange() { ++layoutChanges_; }
    // The layout's current plan of what it reads. A transform watched under it counts its
    // moves as layout changes (see Transform::watchForLayout); a new plan ends every watch.
    [[nodiscard]] std::uint64_t layoutPlan() const { return layoutPlan_; }
    void NewLayoutPlan() { ++layoutPlan_; }
    // Counts changes to the tree's shape: an object re-parented, moved among its siblings or
    // destroyed, a component added or removed. What hangs on where an object sits (its parent's
    // rectangle, its canvas) is kept while the count is the one it was found under.
    [[nodiscard]] std::uint64_t shapeChanges() const { return shapeChanges_; }
    void NoteShapeChange() { ++shapeChanges_; }

  private:
    friend class GameObject;
    friend class Component;

    // The components one frame pass visits, in creation order of their objects and then
    // of themselves. Ones that stop needing the pass stay until the end of the frame.
    struct TickList {
        std::vector<Component*> items;
        // The pass's place in items, kept right when a hook adds a component before it.
        std::size_t cursor = 0;
    };

    // Puts a component that starts running on the frame passes it needs, in its place.
    void join(Component& component);
    void insert(TickList& list, Component& component);
    // A component was just added: one added to the object a pass is at waits for the next.
    void noteAdded(Component& component);
    template <class Fn>
    void forEachRunningComponent(TickList& list, Fn&& fn);
    // The systems, in creation order, whose hook may do something; the first `proven` did
    // something the first time, so they always will.
    struct SystemList {
        std::vector<SceneSystem*> items;
        std::size_t proven = 0;
    };

    // Calls one hook of each system that has it, dropping those that showed they have not.
    template <auto Hook, auto Has>
    static void runSystems(SystemList& list);
    void flushDestroyed();
    // Drops from the pass lists the components that no longer need them.
    void pruneTickLists();

    Engine& engine_;
    std::string name_;
    bool live_ = false;
    std::uint64_t sequence_ = 0;
    std::uint64_t layoutChanges_ = 0;
    std::uint64_t layoutPlan_ = 1;
    std::uint64_t shapeChanges_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Running components not started yet, and those with an Update or a LateUpdate of
    // their own (until their first call shows they have none), each pass only visiting
    // the ones it may call.
    TickList starting_;
    TickList updating_;
    TickList lateUpdating_;
    // The list a pass is walking, if any, and how many passes have begun.
    TickList* passing_ = nullptr;
    std::uint64_t passes_ = 0;
    // Some component may have stopped needing a pass list: it started, showed it has no
    // Update or LateUpdate of its own, was switched off or destroyed.
    bool ticksStale_ = false;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<SceneSystem>>> systems_;
    // The systems whose PreUpdate, Update or LateUpdate may do something.
    SystemList preUpdatingSystems_;
    SystemList updatingSystems_;
    SystemList lateUpdatingSystems_;
    bool pendingFree_ = false;
};

}  // namespace engine
