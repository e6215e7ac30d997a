#pragma once

#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

// A tappable control. onClick fires when a pointer goes down and up on it while it is
// interactable; the pointer down/up/exit events fire whatever its state.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerEnter;
    Event<const PointerEventData&> onPointerExit;

    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
};

}  // namespace engine
