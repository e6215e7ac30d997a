#pragma once

#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

// An on/off switch: a tap flips it and tells the listeners the new state; `graphic`
// (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    // Sets the state and tells the listeners if it changed.
    void setIsOn(bool on);
    // Sets the state silently (restoring saved settings).
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& e) override;

  protected:
    void OnEnable() override { showGraphic(); }

  private:
    void showGraphic();

    bool isOn_ = true;
};

}  // namespace engine
