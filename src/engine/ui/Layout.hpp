#pragma once

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

// Space kept free inside a layout group's rectangle.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// A child's wishes for the layout group it sits in; negative values mean "no wish".
class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    // Share of the spare room this child takes, relative to its siblings.
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

// Places its active children one after another in a row (horizontal) or a column
// (vertical, top first), inside the padding and `spacing` apart. With childControl the
// group sets the children's sizes from their wishes; with childForceExpand the spare
// room is shared out among them.
class LayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::upperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // True for a column, false for a row.
    [[nodiscard]] virtual bool vertical() const = 0;
    // Lays out the children now.
    void SetLayout();
    // The size the children ask for along `axis`, padding included.
    [[nodiscard]] float PreferredSize(Axis axis) const;

  protected:
    void Awake() override { gameObject().countLayoutDriver(1); }
    void OnDestroy() override { gameObject().countLayoutDriver(-1); }
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    [[nodiscard]] bool vertical() const override { return false; }
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    [[nodiscard]] bool vertical() const override { return true; }
};

// Sizes its own rectangle to what its layout group asks for (a list that grows with
// its entries inside a scroll view).
class ContentSizeFitter : public Component {
  public:
    bool fitWidth = false;
    bool fitHeight = true;

    // Applies the fit now.
    void SetLayout();

  protected:
    void Awake() override { gameObject().countLayoutDriver(1); }
    void OnDestroy() override { gameObject().countLayoutDriver(-1); }
};

// What a child asks of a layout along `axis`.
struct LayoutWish {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};
LayoutWish WishOf(const RectTransform& child, Axis axis);

}  // namespace engine
