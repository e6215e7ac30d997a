#pragma once

#include <string>

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

namespace delve {

class RunJournal;

// The message box: pops in with a message, stays, then slides and fades away; tapping it
// dismisses it until it starts to leave, after which taps go to what lies beneath. Runs on
// real time, whatever the game speed.
class MsgPnlCtrl : public engine::Component {
  public:
    // Opacity and touch blocking of the whole panel.
    engine::Ref<engine::CanvasGroup> thisCG;
    // The box that pops and slides.
    engine::Ref<engine::GameObject> bgImg;
    // The text inside the box.
    engine::Ref<engine::Text> msgText;
    // The box leaves downwards instead of upwards.
    bool isReversed = false;
    // The running show-and-hide sequence.
    engine::tween::Sequence fadeInOutSeq;
    // Where every shown message is also recorded, if set.
    engine::Ref<RunJournal> journal;

    // Shows `str` for `lifeTime` seconds after `delay` seconds; replaces any message.
    void setPnl(const std::string& str, float lifeTime, float delay);
    // Finishes the current message at once.
    void hidePnl();
    // Whether a message is on screen.
    [[nodiscard]] bool isShowing() const { return fadeInOutSeq.isActive(); }

  private:
    // The sequence's end step: stop blocking touches and switch the panel off.
    void finish();

    // How far the box slides when it leaves.
    engine::Vec2 dir_{0.0f, 5.0f};
};

}  // namespace delve
