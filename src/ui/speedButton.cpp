/*
 * Cycles the game speed on each press, swaps in the matching picture and passes the speed to
 * changeGameSpeed or, if that is empty, straight to the engine's time scale.
 */
#include "ui/speedButton.hpp"

#include "engine/Engine.hpp"

namespace delve {

void speedButton::toggleSpeed() {
    // The >= also brings a speed set above 3 back to 1.
    speed = speed >= 3.0f ? 1.0f : speed + 1.0f;
    switchImage(static_cast<int>(speed));
    if (changeGameSpeed) {
        changeGameSpeed(speed);
    } else {
        engine().time().timeScale = speed;
    }
}

void speedButton::switchImage(int num) {
    engine::GameObject* pictures[] = {speed1Image.get(), speed2Image.get(), speed3Image.get()};
    for (engine::GameObject* p : pictures) {
        if (p != nullptr && p->activeSelf()) p->SetActive(false);
    }
    if (num >= 1 && num <= 3) {
        if (engine::GameObject* p = pictures[num - 1]) p->SetActive(true);
    }
}

}  // namespace delve
