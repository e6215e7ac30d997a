#pragma once

#include "engine/scene/Component.hpp"

namespace delve {

// Keeps a panel clear of notches and rounded corners: when it wakes it anchors its
// rectangle to the device's safe area. Later changes of the safe area are not followed.
class SafeArea : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace delve
