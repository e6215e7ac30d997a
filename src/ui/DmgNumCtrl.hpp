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

    // Shows `str` and jumps by `jumpTo`, then goes back to its pool.
    void setDmgNum(const std::string& str, engine::Vec3 jumpTo);

  protected:
    void Update() override;

  private:
    [[nodiscard]] engine::Vec2 anchored() const;

    bool jumping_ = false;
    engine::Vec2 from_;
    engine::Vec2 to_;
    float height_ = 0.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace delve
