#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace delve {

// Keeps a scroll view's content as tall as the text it holds was laid out (never shorter
// than the view), so a long text scrolls to its last line and a short one does not move.
class FitToText : public engine::Component {
  public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::ScrollRect> scroll;
    // Room kept below the last line, in canvas units.
    float bottomMargin = 8.0f;

  protected:
    void LateUpdate() override;
};

}  // namespace delve
