#pragma once

#include "engine/scene/Component.hpp"

namespace delve {

// Sits on an object with a collider (the edges of the field) and destroys whatever
// enters its trigger or collides with it.
class remover : public engine::Component {
  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;
};

}  // namespace delve
