/*
 * Builds panels out of small helpers that rest on one another: Node creates an object and lets
 * Place set its rectangle, Fill is a Node stretched over its parent, and Caption, Frame, Backdrop
 * and ScrollList start from Fill. Skin adds the picture for frames and buttons, and TextButton is
 * a PressButton with a Caption inside. Helpers that take art read sprites from it straight away,
 * so the pointer must not be null.
 */
#include "ui/ScreenKit.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "ui/BtnAnim.hpp"

namespace delve::kit {

using engine::GameObject;
using engine::Vec2;

engine::RectTransform& Place(GameObject& obj, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                             Vec2 pivot) {
    // An existing rectangle is reused, so Place can be called again on the same object to move it.
    auto* rt = obj.GetComponent<engine::RectTransform>();
    if (rt == nullptr) rt = &obj.AddComponent<engine::RectTransform>();
    rt->setAnchors(anchorMin, anchorMax);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return *rt;
}

GameObject& Node(engine::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchorMin,
                 Vec2 anchorMax, Vec2 pos, Vec2 size, Vec2 pivot) {
    GameObject& obj = scene.CreateObject(name, &parent);
    Place(obj, anchorMin, anchorMax, pos, size, pivot);
    return obj;
}

// With insets of 10 left and 4 right the width is the parent's less 14 and the centre moves 3 to
// the right, which puts the edges 10 and 4 inside. This relies on Node's default centre pivot.
GameObject& Fill(engine::Scene& scene, const std::string& name, GameObject& parent,
                 engine::Padding inset) {
    // Stretched over the parent: the size is what the insets take away, the position
    // shifts the centre by half the difference of opposite insets.
    return Node(scene, name, parent, {0, 0}, {1, 1},
                {(inset.left - inset.right) / 2.0f, (inset.bottom - inset.top) / 2.0f},
                {-(inset.left + inset.right), -(inset.top + inset.bottom)});
}

engine::Image& Skin(GameObject& obj, const Art& art, const std::string& sprite,
                    engine::Color tint) {
    auto& img = obj.AddComponent<engine::Image>();
    img.setSprite(art->Get(sprite));
    img.color = tint;
    // Slicing keeps the corners unstretched at any size. The sprite has to be set before this, as
    // its border decides.
    if (!img.sprite().border.empty()) img.type = engine::Image::Type::sliced;
    return img;
}

engine::Text& Caption(engine::Scene& scene, const std::string& name, GameObject& parent,
                      float fontSize, engine::TextAnchor align, engine::Padding inset) {
    GameObject& obj = Fill(scene, name, parent, inset);
    auto& text = obj.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = align;
    // Without wrapping, a long text shrinks on its one line, at 11 units down to 6.6.
    text.wrap = false;
    text.minFontSize = fontSize * kShrinkTo;
    text.color = kTextColor;
    // Otherwise the caption would take the taps meant for the button it lies on.
    text.raycastTarget = false;
    return text;
}

GameObject& Frame(engine::Scene& scene, const Art& art, const std::string& name, GameObject& parent,
                  engine::Padding inset) {
    GameObject& obj = Fill(scene, name, parent, inset);
    Skin(obj, art, "panel");
    return obj;
}

engine::Button& PressButton(engine::Scene& scene, const Art& art, const std::string& name,
                            GameObject& parent, const std::string& sprite) {
    GameObject& obj = scene.CreateObject(name, &parent);
    // A centred square of the smallest tap size, until the caller places the button.
    Place(obj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kTouchHeight, kTouchHeight});
    Skin(obj, art, sprite);
    auto& button = obj.AddComponent<engine::Button>();
    auto& anim = obj.AddComponent<BtnAnim>();
    anim.duration = 0.1f;
    return button;
}

engine::Button& TextButton(engine::Scene& scene, const Art& art, const std::string& name,
                           GameObject& parent, const std::string& label, float fontSize,
                           const std::string& sprite) {
    engine::Button& button = PressButton(scene, art, name, parent, sprite);
    Caption(scene, "Text", button.gameObject(), fontSize, engine::TextAnchor::middleCenter,
            {4, 4, 2, 2})
        .text = label;
    return button;
}

GameObject& Backdrop(engine::Scene& scene, const std::string& name, GameObject& parent, float dim) {
    GameObject& obj = Fill(scene, name, parent);
    // The image is what receives the touches, even when dim is 0 and nothing is seen.
    obj.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, dim};
    return obj;
}

GameObject& ScrollList(engine::Scene& scene, const std::string& name, GameObject& parent,
                       engine::Padding inset, float spacing) {
    GameObject& view = Fill(scene, name, parent, inset);
    // Transparent but a raycast target, so a drag that starts between rows still scrolls.
    view.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
    // Cuts off the rows that lie outside the view.
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.scrollSensitivity = kTouchHeight;
    // Anchored and pivoted at the top edge, so the list grows downwards as rows are added. Its
    // height starts at 0 and is left to the size fitter.
    GameObject& content = Node(scene, "Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto& group = content.AddComponent<engine::VerticalLayoutGroup>();
    group.setSpacing(spacing);
    group.setChildControlWidth(true);
    group.setChildControlHeight(true);
    // Rows keep their own height instead of being spread over spare space.
    group.setChildForceExpandHeight(false);
    content.AddComponent<engine::ContentSizeFitter>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    // Rows belong under the content, not the view, or they would neither be laid out nor scroll.
    return content;
}

}  // namespace delve::kit
