/*
 * Flips a state on a click; the notifying setter goes through the silent one, so the graphic is
 * switched before the listeners run.
 */
#include "engine/ui/Toggle.hpp"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*e*/) {
    if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace engine
