#pragma once

#include <functional>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"

namespace delve {

// The game-speed button: each press steps the speed 1 → 2 → 3 → 1 and shows the picture
// of the new speed. The speed is not saved; a new scene starts the button at 1.
class speedButton : public engine::Component {
  public:
    // The three pictures of the button, one per speed.
    engine::Ref<engine::GameObject> speed1Image;
    engine::Ref<engine::GameObject> speed2Image;
    engine::Ref<engine::GameObject> speed3Image;
    float speed = 1.0f;
    // Where a new speed goes (the game manager's changeGameSpeed); left empty, the
    // engine's time scale is set directly.
    std::function<void(float)> changeGameSpeed;

    // Steps the speed and applies it (bound to the button's click).
    void toggleSpeed();
    // Hides every picture, then shows picture `num` if it is 1, 2 or 3.
    void switchImage(int num);

  protected:
    void Start() override { switchImage(1); }
};

}  // namespace delve
