#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Slider;
}  // namespace engine

namespace delve {

// A gauge of the status display (health or stomach), drawn by a slider.
class heroHpBar : public engine::Component {
  public:
    // The slider it drives.
    engine::Ref<engine::Slider> slider;

    // Sets the maximum, then the value.
    void setStatus(int max, int current);

  protected:
    void Start() override;
};

}  // namespace delve
