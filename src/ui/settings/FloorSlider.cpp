/*
 * Ties a slider of whole values, its two step buttons and a label to the hero's restart floor. A
 * value change refreshes the label through showFloor, while releasing the slider or pressing a
 * button goes on to setRestartFloor, which limits the value and stores the floor. Awake adds the
 * listeners and then shows the current value, as changes made before it did not reach the label.
 */
#include "ui/settings/FloorSlider.hpp"

#include <cmath>
#include <string>

#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "hero/HeroMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void FloorSlider::Awake() {
    if (engine::Slider* s = slider.get()) {
        s->onPointerUp.AddListener([this](const engine::PointerEventData&) {
            engine().log().Info("slider pointer up");
            setRestartFloor();
        });
        s->onValueChanged.AddListener([this](float value) { showFloor(value); });
        showFloor(s->value());
    }
    if (engine::Button* b = LBtn.get()) b->onClick.AddListener([this] { changeSliderValue(-1); });
    if (engine::Button* b = RBtn.get()) b->onClick.AddListener([this] { changeSliderValue(1); });
}

int FloorSlider::sliderValue() const {
    const engine::Slider* s = slider.get();
    // The slider holds whole numbers; rounding only guards against a stray fraction.
    return s != nullptr ? static_cast<int>(std::lround(s->value())) : 1;
}

void FloorSlider::showFloor(float value) {
    const int floor = valueToFloor(static_cast<int>(std::lround(value)));
    SetLabel(restartFloorText, std::to_string(floor) + " <size=80%><#7D7071>F");
}

void FloorSlider::setSliderValue(int floor) {
    if (engine::Slider* s = slider.get()) s->setValue(static_cast<float>(floorToValue(floor)));
}

void FloorSlider::changeSliderValue(int value) {
    if (engine::Slider* s = slider.get()) s->setValue(static_cast<float>(sliderValue() + value));
    setRestartFloor();
}

void FloorSlider::setRestartFloor() {
    engine::Slider* s = slider.get();
    if (s == nullptr) return;
    const GameMgr* game = GameMgr::Inst();
    // With a best floor of 34 this is 33 / 10 + 1 = 4, so a slider at 6 goes back to 4 and floor
    // 31 is stored. Without a GameMgr the limit is floor 1.
    const int best = floorToValue(game != nullptr ? game->dataCommon.bestFloor : 1);
    if (sliderValue() > best) s->setValue(static_cast<float>(best));
    if (HeroMgr* hero = HeroMgr::Inst()) hero->setRestartFloorNum(valueToFloor(sliderValue()));
}

}  // namespace delve
