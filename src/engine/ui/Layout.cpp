/*
 * Works out how much room the children of a row or column ask for, and places them inside their
 * parent. Measuring and placing both start from the same filtered list of children and the same
 * wishes. A wish for a nested group calls that group's PreferredSize, which asks for the wishes of
 * its own children, so sizes are gathered from the depths of the tree upwards. SetLayout of a
 * group writes the children's rectangles, while that of the fitter writes only its own object's.
 */
#include "engine/ui/Layout.hpp"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Setting.hpp"

namespace engine {

namespace {

// A disabled LayoutElement cannot take its child out of the layout; its ignoreLayout is not even
// read.
bool Counts(const GameObject& child) {
    if (!child.activeInHierarchy() || child.GetComponent<RectTransform>() == nullptr) return false;
    const auto* le = child.GetComponent<LayoutElement>();
    return le == nullptr || !le->enabled() || !le->ignoreLayout();
}

// Keeps the order of the parent's children, which becomes the order along the row or column.
// Counts has checked for a RectTransform, so no entry is null.
std::vector<RectTransform*> LaidOutChildren(const GameObject& parent) {
    std::vector<RectTransform*> out;
    for (GameObject* child : parent.children()) {
        if (Counts(*child)) out.push_back(child->GetComponent<RectTransform>());
    }
    return out;
}

float Along(Rect r, Axis axis) {
    return axis == Axis::horizontal ? r.width : r.height;
}

}  // namespace

// An enabled nested group decides the preferred size before an image does, so a panel with a
// background picture is sized by its content. With neither, the wish stays 0 unless a
// LayoutElement sets it.
LayoutWish WishOf(const RectTransform& child, Axis axis) {
    LayoutWish w;
    const bool h = axis == Axis::horizontal;
    if (const auto* group = child.gameObject().GetComponent<LayoutGroup>();
        group != nullptr && group->enabled()) {
        w.preferred = group->PreferredSize(axis);
    } else if (const auto* image = child.gameObject().GetComponent<Image>();
               image != nullptr && image->sprite()) {
        w.preferred = static_cast<float>(h ? image->sprite().width : image->sprite().height);
    }
    if (const auto* le = child.gameObject().GetComponent<LayoutElement>();
        le != nullptr && le->enabled()) {
        const float mn = h ? le->minWidth() : le->minHeight();
        const float pr = h ? le->preferredWidth() : le->preferredHeight();
        const float fl = h ? le->flexibleWidth() : le->flexibleHeight();
        // Each wish overrides on its own, and a negative one leaves the value found above in
        // place.
        if (mn >= 0.0f) w.min = mn;
        if (pr >= 0.0f) w.preferred = pr;
        if (fl >= 0.0f) w.flexible = fl;
    }
    // The minimum wins over a smaller preference: min 50 with preferred 40 gives 50. SetLayout
    // relies on this when it shrinks children from preferred towards min.
    w.preferred = std::max(w.preferred, w.min);
    return w;
}

void LayoutElement::setIgnoreLayout(bool v) {
    StoreLayoutSetting(*this, ignoreLayout_, v);
}
// A negative value withdraws the wish, here and in the other size setters, as WishOf takes only
// values from 0 up.
void LayoutElement::setMinWidth(float v) {
    StoreLayoutSetting(*this, minWidth_, v);
}
void LayoutElement::setMinHeight(float v) {
    StoreLayoutSetting(*this, minHeight_, v);
}
void LayoutElement::setPreferredWidth(float v) {
    StoreLayoutSetting(*this, preferredWidth_, v);
}
void LayoutElement::setPreferredHeight(float v) {
    StoreLayoutSetting(*this, preferredHeight_, v);
}
void LayoutElement::setFlexibleWidth(float v) {
    StoreLayoutSetting(*this, flexibleWidth_, v);
}
void LayoutElement::setFlexibleHeight(float v) {
    StoreLayoutSetting(*this, flexibleHeight_, v);
}

void LayoutGroup::setPadding(Padding v) {
    StoreLayoutSetting(*this, padding_, v);
}
void LayoutGroup::setSpacing(float v) {
    StoreLayoutSetting(*this, spacing_, v);
}
void LayoutGroup::setChildAlignment(TextAnchor v) {
    StoreLayoutSetting(*this, childAlignment_, v);
}
void LayoutGroup::setChildControlWidth(bool v) {
    StoreLayoutSetting(*this, childControlWidth_, v);
}
void LayoutGroup::setChildControlHeight(bool v) {
    StoreLayoutSetting(*this, childControlHeight_, v);
}
void LayoutGroup::setChildForceExpandWidth(bool v) {
    StoreLayoutSetting(*this, childForceExpandWidth_, v);
}
void LayoutGroup::setChildForceExpandHeight(bool v) {
    StoreLayoutSetting(*this, childForceExpandHeight_, v);
}

void ContentSizeFitter::setFitWidth(bool v) {
    StoreLayoutSetting(*this, fitWidth_, v);
}
void ContentSizeFitter::setFitHeight(bool v) {
    StoreLayoutSetting(*this, fitHeight_, v);
}

float LayoutGroup::PreferredSize(Axis axis) const {
    // True when `axis` is the one the children are lined up on.
    const bool main = (axis == Axis::vertical) == vertical();
    const bool controls = axis == Axis::horizontal ? childControlWidth_ : childControlHeight_;
    const auto children = LaidOutChildren(gameObject());
    float total = 0.0f;
    for (const RectTransform* c : children) {
        const float s = controls ? WishOf(*c, axis).preferred : Along(c->rect(), axis);
        // Sizes add up along the main axis, while across it the largest child decides. Children of
        // 30 and 50 with spacing 10 and padding 5 on each side ask for 100 along and 60 across.
        total = main ? total + s : std::max(total, s);
    }
    if (main && children.size() > 1) total += spacing_ * static_cast<float>(children.size() - 1);
    return total + (axis == Axis::horizontal ? padding_.left + padding_.right
                                             : padding_.top + padding_.bottom);
}

void LayoutGroup::SetLayout() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (self == nullptr) return;
    const auto children = LaidOutChildren(gameObject());
    // Besides saving work, this keeps the unsigned `n - 1` below from wrapping round at zero
    // children.
    if (children.empty()) return;
    const Rect area = self->rect();
    const bool vert = vertical();
    const Axis mainAxis = vert ? Axis::vertical : Axis::horizontal;
    const Axis crossAxis = vert ? Axis::horizontal : Axis::vertical;
    const bool controlMain = vert ? childControlHeight_ : childControlWidth_;
    const bool controlCross = vert ? childControlWidth_ : childControlHeight_;
    const bool expandMain = vert ? childForceExpandHeight_ : childForceExpandWidth_;
    const bool expandCross = vert ? childForceExpandWidth_ : childForceExpandHeight_;
    const float innerMain = vert ? area.height - padding_.top - padding_.bottom
                                 : area.width - padding_.left - padding_.right;
    const float innerCross = vert ? area.width - padding_.left - padding_.right
                                  : area.height - padding_.top - padding_.bottom;
    const float alignMain =
        vert ? VerticalFractionFromTop(childAlignment_) : HorizontalFraction(childAlignment_);
    const float alignCross =
        vert ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);

    // Main axis: each child gets a cell; sizes first, then the spare room.
    const std::size_t n = children.size();
    std::vector<float> size(n);
    std::vector<float> cell(n);
    std::vector<float> flex(n);
    float sumPref = 0.0f;
    float sumMin = 0.0f;
    float sumFlex = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const LayoutWish w = WishOf(*children[i], mainAxis);
        size[i] = controlMain ? w.preferred : Along(children[i]->rect(), mainAxis);
        // Forced expansion gives each child a weight of at least 1, so weights 0 and 3 become 1
        // and 3.
        flex[i] = expandMain ? std::max(w.flexible, 1.0f) : w.flexible;
        sumPref += size[i];
        // A child whose size the group does not control cannot shrink, so its whole size counts as
        // its minimum.
        sumMin += controlMain ? w.min : size[i];
        sumFlex += flex[i];
    }
    const float available = innerMain - spacing_ * static_cast<float>(n - 1);
    // Too little room: every child gives up the same part of what it has above its minimum.
    // Preferred 100 and 60 with minimums 40 and 20 in 110 units give t = 0.5 and sizes 70 and 40.
    // Requiring sumPref > sumMin also keeps the division from being by zero. When even the
    // minimums do not fit, t is 0 and the children overflow.
    if (controlMain && sumPref > available && sumPref > sumMin) {
        const float t = std::clamp((available - sumMin) / (sumPref - sumMin), 0.0f, 1.0f);
        for (std::size_t i = 0; i < n; ++i) {
            const float mn = WishOf(*children[i], mainAxis).min;
            size[i] = mn + (size[i] - mn) * t;
        }
        sumPref = available;
    }
    const float spare = std::max(0.0f, available - sumPref);
    float used = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // Spare room is split by weight: 60 units over weights 1 and 2 become 20 and 40. A
        // controlled child grows by its part; otherwise only its cell does.
        const float extra = sumFlex > 0.0f ? spare * flex[i] / sumFlex : 0.0f;
        if (controlMain) size[i] += extra;
        cell[i] = size[i] + (controlMain ? 0.0f : extra);
        used += cell[i];
    }
    used += spacing_ * static_cast<float>(n - 1);
    // Room is left to align in only when no child took the spare part. Children that overflow
    // start at the padding's edge, whatever the alignment.
    float pos =
        (vert ? padding_.top : padding_.left) + std::max(0.0f, innerMain - used) * alignMain;

    for (std::size_t i = 0; i < n; ++i) {
        RectTransform& c = *children[i];
        const LayoutWish cw = WishOf(c, crossAxis);
        float crossSize = Along(c.rect(), crossAxis);
        if (controlCross) {
            // Without expansion or a flexible wish the child keeps its preferred size, cut to the
            // room inside the padding.
            crossSize = (expandCross || cw.flexible > 0.0f) ? innerCross
                                                            : std::min(cw.preferred, innerCross);
        }
        const float crossPos = (vert ? padding_.left : padding_.top) +
                               std::max(0.0f, innerCross - crossSize) * alignCross;
        // Aligns an uncontrolled child within its larger cell: size 50 in a cell of 80, centred,
        // moves by 15. For a controlled child the two are equal and nothing is added.
        const float mainPos = pos + (cell[i] - size[i]) * alignMain;
        if (vert) {
            c.SetInsetAndSizeFromParentEdge(RectEdge::top, mainPos, size[i]);
            c.SetInsetAndSizeFromParentEdge(RectEdge::left, crossPos, crossSize);
        } else {
            c.SetInsetAndSizeFromParentEdge(RectEdge::left, mainPos, size[i]);
            c.SetInsetAndSizeFromParentEdge(RectEdge::top, crossPos, crossSize);
        }
        pos += cell[i] + spacing_;
    }
}

// Needs a group on the same object and does nothing without one. The group's SetLayout reads this
// rectangle, so the children follow a new size only when the group is laid out afterwards.
void ContentSizeFitter::SetLayout() {
    auto* self = gameObject().GetComponent<RectTransform>();
    const auto* group = gameObject().GetComponent<LayoutGroup>();
    if (self == nullptr || group == nullptr) return;
    if (fitWidth_)
        self->SetSizeWithCurrentAnchors(Axis::horizontal, group->PreferredSize(Axis::horizontal));
    if (fitHeight_)
        self->SetSizeWithCurrentAnchors(Axis::vertical, group->PreferredSize(Axis::vertical));
}

}  // namespace engine
