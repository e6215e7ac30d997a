#pragma once

#include <vector>

#include "dungeon/AreaLook.hpp"
#include "dungeon/FieldParts.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Animator;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace delve {

// Dresses the field in the look of the floor the hero is on. It follows the floor by
// itself, so a new look appears while the screen is black between floors.
class FieldLook : public engine::Component {
  public:
    // One spot of the wall: a torch, or a still piece, and the glow that lights it.
    struct Spot {
        engine::Ref<engine::Animator> torch;
        engine::Ref<engine::SpriteRenderer> piece;
        engine::Ref<engine::SpriteRenderer> glow;
    };

    field::Art art;
    std::vector<engine::Ref<engine::SpriteRenderer>> walls;
    std::vector<engine::Ref<engine::SpriteRenderer>> grounds;
    std::vector<Spot> spots;
    engine::Ref<engine::Camera> camera;

    // Shows `look` at once.
    void Apply(const AreaLook& look);
    // The floor whose look is shown; 0 before the first.
    [[nodiscard]] int shownFloor() const { return floor_; }

  protected:
    void Update() override;

  private:
    int floor_ = 0;
};

}  // namespace delve
