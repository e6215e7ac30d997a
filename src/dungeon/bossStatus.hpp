#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Text;
class Slider;
}  // namespace engine

namespace delve {

// The boss name and health bar above the field.
class bossStatus : public engine::Component {
  public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Slider> hpBar;

    // Shows the bar full for a boss of `max` hit points.
    void ShowBossBar(const std::string& name, int max);
    // Moves the bar to `crnt`.
    void updateBar(int crnt);
    // Hides the bar if it is shown.
    void HideBossBar();
};

}  // namespace delve
