#include "hero/heroController.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace delve {

engine::Vec3 heroController::PopupPos() const {
    return transform().position() + engine::Vec3(0.0f, 0.2f, 0.0f);
}

void heroController::SetScaleAndSpeed(float scale, float spd) {
    speed = spd;
    transform().localScale = engine::Vec3(1.0f, scale, 1.0f);
}

void heroController::ChangeSprite(bool alive) {
    if (heroAlive) heroAlive->SetActive(alive);
    if (heroDead) heroDead->SetActive(!alive);
}

}  // namespace delve
