#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
struct Sprite;
class CanvasGroup;
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace delve {

// An item notice: icon and name, stacking upwards as newer ones arrive, leaving after 2 s.
// Its moves run on real time, whatever the game speed.
class NotifView : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::RectTransform> trn;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> notifText;
    // Steps it has been pushed up.
    int pos = 0;
    // Its running move up.
    engine::tween::Tween moveTwn;

    // Shows `spr` and `notif` at the bottom of the stack.
    void SetView(const engine::Sprite* spr, const std::string& notif);
    // Moves up one step (16 units), if shown.
    void MovePos();

  private:
    // Slides right while fading out, then goes back to the notice pool.
    void Discard();

    // The wait before it leaves.
    engine::RoutineHandle leaveTimer_;
};

}  // namespace delve
