#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::ui {
class Slider;
}

namespace delve {

// A gauge of the status display (health or stomach), drawn by a slider.
class heroHpBar : public engine::Component {
  public:
    // The slider it drives.
    engine::Ref<engine::ui::Slider> slider;

    // Sets the maximum, then the value.
    void setStatus(int max, int current);

  protected:
    void Start() override;
};

}  // namespace delve
