#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace delve {

// The restart-floor control: a slider of whole values with a step button on each side and
// a label. Value v stands for floor 10·v − 9 (1, 11, 21, …), and the choice never passes
// the best floor reached. Dragging only changes the label; letting go and the step buttons
// store the floor.
class FloorSlider : public engine::Component {
  public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> restartFloorText;
    engine::Ref<engine::Button> LBtn;
    engine::Ref<engine::Button> RBtn;

    // Puts the slider at the group of ten that holds `floor`; stores nothing.
    void setSliderValue(int floor);
    // Steps the slider by `value` within its range, then stores.
    void changeSliderValue(int value);
    // Pulls the slider back to the best floor's group if it went past it, then stores the
    // floor it stands for as the hero's restart floor.
    void setRestartFloor();

    // The slider value of a floor's group of ten, and the floor a value stands for.
    [[nodiscard]] static int floorToValue(int floor) { return (floor - 1) / 10 + 1; }
    [[nodiscard]] static int valueToFloor(int value) { return value * 10 - 9; }

  protected:
    // Wired when the settings page first opens; the slider may have been set before.
    void Awake() override;

  private:
    void showFloor(float value);
    [[nodiscard]] int sliderValue() const;
};

}  // namespace delve
