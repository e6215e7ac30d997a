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
// Each change goes through a setter so that the layout learns of it.
class LayoutElement : public Component {
  public:
    // Left out of its group's layout.
    [[nodiscard]] bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool v);
    [[nodiscard]] float minWidth() const { return minWidth_; }
    void setMinWidth(float v);
    [[nodiscard]] float minHeight() const { return minHeight_; }
    void setMinHeight(float v);
    [[nodiscard]] float preferredWidth() const { return preferredWidth_; }
    void setPreferredWidth(float v);
    [[nodiscard]] float preferredHeight() const { return preferredHeight_; }
    void setPreferredHeight(float v);
    // Share of the spare room this child takes, relative to its siblings.
    [[nodiscard]] float flexibleWidth() const { return flexibleWidth_; }
    void setFlexibleWidth(float v);
    [[nodiscard]] float flexibleHeight() const { return flexibleHeight_; }
    void setFlexibleHeight(float v);

  private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

// Places its active children one after another in a row (horizontal) or a column
// (vertical, top first), inside the padding and `spacing` apart. With childControl the
// group sets the children's sizes from their wishes; with childForceExpand the spare
// room is shared out among them. Each change goes through a setter so that the layout
// learns of it.
class LayoutGroup : public Component {
  public:
    [[nodiscard]] const Padding& padding() const { return padding_; }
    void setPadding(Padding v);
    [[nodiscard]] float spacing() const { return spacing_; }
    void setSpacing(float v);
    // Where the children sit when they leave room over.
    [[nodiscard]] TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor v);
    [[nodiscard]] bool childControlWidth() const { return childControlWidth_; }
    void setChildControlWidth(bool v);
    [[nodiscard]] bool childControlHeight() const { return childControlHeight_; }
    void setChildControlHeight(bool v);
    [[nodiscard]] bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void setChildForceExpandWidth(bool v);
    [[nodiscard]] bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void setChildForceExpandHeight(bool v);

    // True for a column, false for a row.
    [[nodiscard]] virtual bool vertical() const = 0;
    // Lays out the children now.
    void SetLayout();
    // The size the children ask for along `axis`, padding included.
    [[nodiscard]] float PreferredSize(Axis axis) const;

  protected:
    void Awake() override { gameObject().countLayoutDriver(1); }
    void OnDestroy() override { gameObject().countLayoutDriver(-1); }

  private:
    Padding padding_;
    float spacing_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::upperLeft;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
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
    [[nodiscard]] bool fitWidth() const { return fitWidth_; }
    void setFitWidth(bool v);
    [[nodiscard]] bool fitHeight() const { return fitHeight_; }
    void setFitHeight(bool v);

    // Applies the fit now.
    void SetLayout();

  protected:
    void Awake() override { gameObject().countLayoutDriver(1); }
    void OnDestroy() override { gameObject().countLayoutDriver(-1); }

  private:
    bool fitWidth_ = false;
    bool fitHeight_ = true;
};

// What a child asks of a layout along `axis`.
struct LayoutWish {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};
LayoutWish WishOf(const RectTransform& child, Axis axis);

}  // namespace engine
