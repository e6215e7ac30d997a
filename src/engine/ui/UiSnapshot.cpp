/*
 * Lists the named objects on screen with their text, state and whether they take input. DescribeUi
 * lays out the scene, takes a ShownUi snapshot, then goes through the objects in draw order and
 * fills one entry for each that passes. The helpers read the same snapshot or the object's
 * components, so an entry describes a single moment.
 */
#include "engine/ui/UiSnapshot.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

namespace {

// Depth first: an object's own texts come before its children's, and an earlier child's whole
// subtree before the next child. Null means no text is showing.
const Text* ShownText(const GameObject& obj, const ShownUi& shown) {
    if (!shown.contains(obj)) return nullptr;
    for (const Text* t : obj.GetComponents<Text>()) {
        if (t->enabled() && !t->text.empty()) return t;
    }
    for (const GameObject* child : obj.children()) {
        if (const Text* t = ShownText(*child, shown)) return t;
    }
    return nullptr;
}

bool TakesPointer(const GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        const Component* p = c.get();
        if (dynamic_cast<const IPointerClickHandler*>(p) != nullptr ||
            dynamic_cast<const IPointerDownHandler*>(p) != nullptr ||
            dynamic_cast<const IDragHandler*>(p) != nullptr ||
            dynamic_cast<const IScrollHandler*>(p) != nullptr)
            return true;
    }
    return false;
}

// With controls on the object, one that is enabled and interactable is enough. Without any, an
// enabled pointer handler decides, together with the canvas groups above.
bool Interactable(const GameObject& obj) {
    const std::vector<Selectable*> controls = obj.GetComponents<Selectable>();
    if (controls.empty()) return TakesPointer(obj) && GroupInteractable(obj);
    for (const Selectable* s : controls) {
        if (s->enabled() && s->IsInteractable()) return true;
    }
    return false;
}

}  // namespace

std::vector<UiEntry> DescribeUi(Scene& scene) {
    // The snapshot tests rectangles for size and clipping, so they have to be up to date before it
    // is taken.
    scene.system<UiSystem>().RebuildLayout();
    const ShownUi shown(scene);
    std::vector<UiEntry> entries;
    for (const GameObject* obj : UiObjectsInDrawOrder(scene)) {
        if (IsDefaultUiName(obj->name) || !shown.contains(*obj)) continue;
        UiEntry e;
        e.path = UiPathOf(*obj);
        // A root canvas passes the name test, yet its path is empty and could not name it.
        if (e.path.empty()) continue;
        if (const Text* t = ShownText(*obj, shown)) e.text = t->text;
        e.interactable = Interactable(*obj);
        if (const auto* toggle = obj->GetComponent<Toggle>()) e.on = toggle->isOn();
        if (const auto* slider = obj->GetComponent<Slider>()) e.value = slider->value();
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace engine
