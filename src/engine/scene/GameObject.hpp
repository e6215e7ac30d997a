#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

class Scene;

// A node of the scene: a name, a tag, a layer, a transform, children and components.
// The scene owns objects; an object owns its components.
class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string objectName);
    ~GameObject() override;

    std::string name;
    std::string tag;
    // The physics layer (0..31) its colliders are on.
    [[nodiscard]] int layer() const { return layer_; }
    void setLayer(int value);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] Scene& scene() const { return scene_; }

    // The object's own switch.
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    // Active itself and under active parents all the way up.
    [[nodiscard]] bool activeInHierarchy() const {
        return activeCache_ >= 0 ? activeCache_ == 1 : findActive();
    }
    // Switches the object; enable/disable hooks run through the whole subtree.
    void SetActive(bool active);

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents the object; with keepWorld the world position is preserved.
    void SetParent(GameObject* newParent, bool keepWorld = false);
    // Moves the object to the end of its parent's children: UI draws it in front of them.
    void SetAsLastSibling();
    // Its place among its parent's children (0 at the root).
    [[nodiscard]] int GetSiblingIndex() const;
    // The first direct child with this name, or nullptr.
    [[nodiscard]] GameObject* FindChild(const std::string& childName) const;

    // Adds a component built from `args`; it wakes at once if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned));
        return ref;
    }
    // The first component of type T (enabled or not), or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        // Remembered per type until a component comes or goes: the same few lookups
        // run every frame, and a cast through the class tree costs string compares.
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_) {
            if (l.type == type) return static_cast<T*>(l.found);
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        }
        lookups_.push_back({type, found});
        return found;
    }
    // Every component of type T on this object.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&found](T& t) { found.push_back(&t); });
        return found;
    }
    // Calls `fn` with each component of type T on this object, without building a list:
    // the draw walk asks this of every object each frame. Components `fn` adds are seen too.
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c)) fn(*t);
        }
    }
    // The first T on this object or any descendant, depth first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy()) {
            if (T* t = GetComponent<T>()) return t;
        }
        for (GameObject* child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

    // Where the object stands in its scene's creation order.
    [[nodiscard]] std::uint64_t sequence() const { return sequence_; }
    // How many layout components (groups, fitters, scroll views) this subtree holds; the
    // layout pass skips branches without any.
    [[nodiscard]] int layoutDrivers() const { return layoutDrivers_; }
    // A layout component of this object woke (+1) or went away (-1).
    void countLayoutDriver(int delta);
    // Something about this object changed; the layout reads objects that hold layout
    // components below them and the children of those, nothing else.
    void NoteLayoutChange() const;

  private:
    friend class Scene;
    friend class Component;

    void adopt(std::unique_ptr<Component> component);
    // Sends enable/disable and wake hooks through the subtree after a change.
    void propagateActivation();
    void markSubtreeDestroyed();
    void removeDestroyedComponents();
    void detachChild(GameObject* child);
    // Works activeInHierarchy out again and keeps the answer.
    [[nodiscard]] bool findActive() const;
    // Forgets the cached activeInHierarchy of the whole subtree.
    void invalidateActive();
    // Forgets the remembered component lookups.
    void forgetLookups() { lookups_.clear(); }

    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    Scene& scene_;
    std::uint64_t sequence_;
    // -1 unknown, else the last answer of activeInHierarchy(). A known answer implies
    // known answers all the way up, so invalidating can stop at an unknown one.
    mutable std::int8_t activeCache_ = -1;
    int layoutDrivers_ = 0;
    mutable std::vector<Lookup> lookups_;
    Transform transform_;
    int layer_ = 0;
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !isDestroyed() && owner_->activeInHierarchy();
}

}  // namespace engine
