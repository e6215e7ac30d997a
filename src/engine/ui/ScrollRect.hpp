#pragma once

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

// A vertical list that slides under its viewport: drag or wheel moves the content,
// never past its ends. The content hangs from the top of the viewport (anchors and pivot
// at the top); its anchored y is how far it has been scrolled down.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
  public:
    Ref<RectTransform> content;
    // The visible window; the scroll view's own rectangle when left empty.
    Ref<RectTransform> viewport;
    // Canvas units moved per wheel step.
    float scrollSensitivity = 20.0f;

    // How far the content can move: its height beyond the viewport's, or 0.
    [[nodiscard]] float scrollRange() const;
    // 1 at the top, 0 at the bottom (1 when everything fits).
    [[nodiscard]] float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float t);
    // Moves the content by `dy` canvas units (positive shows what lies further down).
    void ScrollBy(float dy);
    // Keeps the content within its ends.
    void Clamp();

    void OnDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

  protected:
    void Awake() override { gameObject().countLayoutDriver(1); }
    void OnDestroy() override { gameObject().countLayoutDriver(-1); }

  private:
    [[nodiscard]] RectTransform* view() const;
};

}  // namespace engine
