#pragma once

#include "engine/render/Sprite.hpp"

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Rigidbody2D;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace delve {

// A treasure chest: opens when the hero runs into it, gives its item once, and then stays
// open and inert until the floor changes.
class boxController : public engine::Component {
  public:
    // Sprite names of the two looks.
    engine::Sprite boxClosed;
    engine::Sprite boxOpened;
    // The item inside.
    int Id = 0;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::BoxCollider2D> bc2d;

    // Closed, solid and falling again, then a small hop.
    void Jump();
    // Opens the chest and gives its item.
    void openBox();
    // Whether it was opened since its last launch.
    [[nodiscard]] bool isOpen() const { return open_; }

  protected:
    void OnCollisionEnter2D(engine::Collider2D& other) override;

  private:
    bool open_ = false;
};

}  // namespace delve
