/*
 * Keeps two flags, pointer down and pointer over, and derives the control's colour from them
 * whenever tint() is asked. Not being interactable outranks being pressed.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Image>();
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled in the middle of a press does not come back looking
    // pressed.
    pressed_ = false;
    hovered_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable && GroupInteractable(gameObject());
}

Color Selectable::tint() const {
    if (!IsInteractable()) return disabledColor;
    // Sliding off a held control shows the normal colour; sliding back on shows the pressed one
    // again.
    if (pressed_ && hovered_) return pressedColor;
    return normalColor;
}

void Selectable::OnPointerDown(const PointerEventData& /*e*/) {
    pressed_ = true;
    hovered_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*e*/) {
    pressed_ = false;
}

void Selectable::OnPointerEnter(const PointerEventData& /*e*/) {
    hovered_ = true;
}

void Selectable::OnPointerExit(const PointerEventData& /*e*/) {
    hovered_ = false;
}

}  // namespace engine
