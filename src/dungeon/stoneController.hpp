#pragma once

#include "dungeon/FieldPickup.hpp"

namespace delve {

// A crystal left by a boss; one crystal for the hero who runs into it.
class stoneController : public FieldPickup {
  protected:
    void Collect() override;
};

}  // namespace delve
