#pragma once

#include "dungeon/FieldPickup.hpp"

namespace delve {

// A coin left by a defeated enemy; worth one coin to the hero who runs into it.
class coinController : public FieldPickup {
  protected:
    void Collect() override;
};

}  // namespace delve
