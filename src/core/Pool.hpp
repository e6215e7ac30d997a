#pragma once

#include <deque>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Registry.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

// Recycles the short-lived objects of the field so nothing is built or freed during
// play. The pool owns what it made for the life of the scene; a free object is inactive
// and queued once, and the oldest freed object is handed out first.
template <class T>
class Pool {
  public:
    // New copies of `templ` (whose root carries a T) go under `parent`.
    Pool(engine::GameObject* parent, engine::Prefab templ)
        : _parent(parent), _template(std::move(templ)) {}

    // An active object ready for use: a freed one if any, else a new copy that keeps
    // the template's active state.
    T* Get() {
        while (!_pool.empty()) {
            engine::Ref<T> next = _pool.front();
            _pool.pop_front();
            if (T* t = next.get()) {
                t->gameObject().SetActive(true);
                return t;
            }
        }
        engine::GameObject& obj = _template.Instantiate(*scene(), _parent.get());
        T* made = obj.GetComponent<T>();
        allObj.push_back(made);
        return made;
    }

    // Deactivates `t` and queues it for reuse. Callers push only objects in use.
    void PushToPool(T* t) {
        if (t == nullptr) return;
        t->gameObject().SetActive(false);
        _pool.push_back(t);
    }

    // Every object this pool ever made, in creation order (destroyed ones read as null).
    std::vector<engine::Ref<T>> allObj;
    // Free objects, oldest first.
    std::deque<engine::Ref<T>> _pool;
    engine::Ref<engine::GameObject> _parent;
    engine::Prefab _template;

  private:
    engine::Scene* scene() const {
        return _parent ? &_parent->scene() : engine::Registry::loadedScene();
    }
};

}  // namespace delve
