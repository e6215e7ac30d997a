#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Rigidbody2D;
}

namespace delve {

// What coins and crystals share: the hop out of a defeated enemy, and being collected when
// the hero runs into them.
class FieldPickup : public engine::Component {
  public:
    engine::Ref<engine::Rigidbody2D> _rb;

    // The launch: up with a slight push to the right.
    void Jump();

  protected:
    void Awake() override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;
    // Pays the hero, sounds and goes back to its pool.
    virtual void Collect() = 0;
};

}  // namespace delve
