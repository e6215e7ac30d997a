#pragma once

#include <string>

#include "core/ComponentWithInit.hpp"
#include "core/TypeName.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/Registry.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

// Base of the game's managers: one registered instance per type, found in the loaded
// scene on first use and initialised then. A second copy destroys its whole object.
template <class T>
class SingletonComponent : public ComponentWithInit {
  public:
    // The registered manager of type T, or nullptr (with a " is nothing" error line).
    static T* Inst() {
        if (T* existing = _instance.get()) return existing;
        return findInstance();
    }

  protected:
    void Awake() override {
        if (Inst() != static_cast<T*>(this)) {
            engine().log().Error(TypeName<T>() + " is duplicated");
            scene().Destroy(gameObject());
        }
    }

  private:
    // The first use: finds, remembers and initialises the manager. Out of line, so the
    // many lookups a frame inline only the check in Inst().
    [[gnu::noinline]] static T* findInstance() {
        engine::Scene* scene = engine::Registry::loadedScene();
        T* found = scene != nullptr ? scene->FindObjectOfType<T>() : nullptr;
        _instance = found;
        if (found == nullptr) {
            if (scene != nullptr) scene->engine().log().Error(TypeName<T>() + " is nothing");
            return nullptr;
        }
        found->InitIfNeeded();
        return found;
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace delve
