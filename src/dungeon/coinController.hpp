#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Rigidbody2D;
}

namespace delve {

// A coin left by a defeated enemy; worth one coin to the hero who runs into it.
class coinController : public engine::Component {
  public:
    engine::Ref<engine::Rigidbody2D> _rb;

    // The launch: up with a slight push to the right.
    void Jump();

  protected:
    void Awake() override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;
};

}  // namespace delve
