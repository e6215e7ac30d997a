/*
 * Passes pointer input on to the button's public events, letting Selectable handle down, up, enter
 * and exit before the listeners run.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*e*/) {
    // Checked at the click itself, so a button disabled after the press stays quiet.
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    onPointerDown.Invoke(e);
}

void Button::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    onPointerUp.Invoke(e);
}

void Button::OnPointerEnter(const PointerEventData& e) {
    Selectable::OnPointerEnter(e);
    onPointerEnter.Invoke(e);
}

void Button::OnPointerExit(const PointerEventData& e) {
    Selectable::OnPointerExit(e);
    onPointerExit.Invoke(e);
}

}  // namespace engine
