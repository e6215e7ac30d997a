#pragma once

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"

namespace delve {

// An enemy's projectile: flies along its own axes until its life runs out and hurts the
// hero on every contact on the way.
class enemyAttack : public engine::Component {
  public:
    // Damage value, copied from the enemy's Atk.
    int enemyAtk = 0;
    // Copied from the enemy's Pow; not used.
    int enemyPow = 0;
    // Id of the enemy that fired it, so a fall can name what killed the hero.
    int shooterId = -1;
    // Speed, set in the template.
    float speed = 0.0f;
    // Direction of flight along its own axes, set in the template.
    engine::Vec3 dir;
    // Seconds left before it goes back to its pool.
    float lifetime = 0.0f;

  protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace delve
