#include "engine/ui/CanvasGroup.hpp"

#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

// Calls `fn` on each enabled group from `obj` upwards until one ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject& obj, Fn&& fn) {
    for (const GameObject* o = &obj; o != nullptr; o = o->parent()) {
        // Most objects have no group, which the remembered single lookup says cheaply.
        if (o->GetComponent<CanvasGroup>() == nullptr) continue;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float GroupAlpha(const GameObject& obj) {
    float a = 1.0f;
    ForEachGroup(obj, [&a](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool GroupInteractable(const GameObject& obj) {
    bool on = true;
    ForEachGroup(obj, [&on](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool GroupBlocksRaycasts(const GameObject& obj) {
    bool on = true;
    ForEachGroup(obj, [&on](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine
