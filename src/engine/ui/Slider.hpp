#pragma once

#include "engine/ui/Event.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

// A value between a minimum and a maximum, set by dragging along it from left to right.
// The value always stays in range (and whole when wholeNumbers is on); listeners hear of
// every change, and onPointerUp tells when the player lets go.
class Slider : public Selectable, public IDragHandler {
  public:
    // The fill grows from the left up to the value; the handle sits at the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;
    Event<const PointerEventData&> onPointerUp;

    [[nodiscard]] float minValue() const { return min_; }
    [[nodiscard]] float maxValue() const { return max_; }
    [[nodiscard]] bool wholeNumbers() const { return whole_; }
    // Changing the range or the rounding brings the value back into line.
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    [[nodiscard]] float value() const { return value_; }
    // Clamps (and rounds) `v`; tells the listeners if the value changed.
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 along the range.
    [[nodiscard]] float normalizedValue() const;
    void setNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

  private:
    [[nodiscard]] float constrain(float v) const;
    void set(float v, bool notify);
    void setFromPointer(const PointerEventData& e);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
