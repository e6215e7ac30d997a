#pragma once

#include <string>

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

namespace delve {

// A floating damage or heal number that jumps out of a character and vanishes.
class DmgNumCtrl : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> _rt;
    engine::Ref<engine::Text> numText;

    // Shows `str`, jumps once by `jumpTo`, then goes back to its pool.
    void setDmgNum(const std::string& str, engine::Vec3 jumpTo);
};

}  // namespace delve
