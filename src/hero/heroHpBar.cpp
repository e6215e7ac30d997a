#include "hero/heroHpBar.hpp"

#include "engine/ui/Slider.hpp"

namespace delve {

void heroHpBar::Start() {
    if (slider) slider->setMinValue(0.0f);
}

void heroHpBar::setStatus(int max, int current) {
    if (engine::Slider* s = slider.get()) {
        s->setMaxValue(static_cast<float>(max));
        s->setValue(static_cast<float>(current));
    }
}

}  // namespace delve
