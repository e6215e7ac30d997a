#pragma once

#include <string>

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
struct Sprite;
}
namespace engine {
class CanvasGroup;
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace delve {

// An item notice: icon and name, stacking upwards as newer ones arrive, leaving after 2 s.
class NotifView : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::RectTransform> trn;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> notifText;
    // Steps it has been pushed up.
    int pos = 0;

    // Shows `spr` and `notif` at the bottom of the stack.
    void SetView(const engine::Sprite* spr, const std::string& notif);
    // Moves up one step (16 units), if shown.
    void MovePos();

  protected:
    void Update() override;

  private:
    [[nodiscard]] engine::Vec2 anchored() const;
    void setAnchored(engine::Vec2 p);

    // Real seconds since it was shown; it leaves at 2.
    float age_ = 0.0f;
    bool moving_ = false;
    float moveFrom_ = 0.0f;
    float moveTo_ = 0.0f;
    float moveElapsed_ = 0.0f;
    bool leaving_ = false;
    float leaveFrom_ = 0.0f;
    float leaveElapsed_ = 0.0f;
};

}  // namespace delve
