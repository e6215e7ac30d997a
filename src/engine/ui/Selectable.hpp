#pragma once

#include "engine/math/Vec.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

// Base of the controls the player presses. Tints its target graphic by state: normal,
// pressed, disabled (not interactable itself or through a canvas group).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool interactable = true;
    // The graphic that shows the state; the Image of the same object when left empty.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    // Interactable itself and not switched off by a canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    // A pointer went down on it and has not been released.
    [[nodiscard]] bool isPressed() const { return pressed_; }
    // The colour factor for the target graphic in the current state.
    [[nodiscard]] Color tint() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
