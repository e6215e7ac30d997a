#include "hero/heroHpBar.hpp"

#include "engine/ui/Slider.hpp"

namespace delve {

void heroHpBar::Start() {
    if (slider) slider->setMinValue(0.0f);
}

void heroHpBar::setStatus(int max, int current) {
    engine::Slider* s = slider.get();
    if (s == nullptr) return;
    // Setting what the slider already holds changes nothing, but redraws the gauge; most
    // calls change one gauge of the two, and only its value.
    if (s->maxValue() != static_cast<float>(max)) s->setMaxValue(static_cast<float>(max));
    if (s->value() != static_cast<float>(current)) s->setValue(static_cast<float>(current));
}

}  // namespace delve
