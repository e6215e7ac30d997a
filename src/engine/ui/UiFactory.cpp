/*
 * Builds ready-made UI objects by stacking small steps: each helper creates its object through a
 * simpler one, then adds a component and sets its fields. An object under a parent starts out
 * stretched over it, and a caller that wants another place changes the RectTransform afterwards.
 * The returned references point to components that belong to the new objects, not to the caller.
 */
#include "engine/ui/UiFactory.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

GameObject& CreateCanvas(Scene& scene, const std::string& name) {
    GameObject& obj = scene.CreateObject(name);
    obj.AddComponent<RectTransform>();
    obj.AddComponent<Canvas>();
    return obj;
}

GameObject& CreateUIObject(Scene& scene, const std::string& name, GameObject& parent) {
    GameObject& obj = scene.CreateObject(name, &parent);
    Stretch(obj.AddComponent<RectTransform>());
    return obj;
}

Image& CreateImage(Scene& scene, const std::string& name, GameObject& parent, Color color,
                   Sprite sprite) {
    Image& image = CreateUIObject(scene, name, parent).AddComponent<Image>(std::move(sprite));
    image.color = color;
    return image;
}

Text& CreateText(Scene& scene, const std::string& name, GameObject& parent, const std::string& text,
                 float fontSize) {
    Text& t = CreateUIObject(scene, name, parent).AddComponent<Text>(text);
    t.fontSize = fontSize;
    return t;
}

Button& CreateButton(Scene& scene, const std::string& name, GameObject& parent,
                     const std::string& label, Color color) {
    // The image is both the button's background and the graphic its state tints, so Button and
    // Image share one object.
    Image& image = CreateImage(scene, name, parent, color);
    Button& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    Text& text = CreateText(scene, "Text", image.gameObject(), label);
    text.alignment = TextAnchor::middleCenter;
    // The label lies over the image; with its own raycast off, the hit lands on the button's
    // object itself.
    text.raycastTarget = false;
    return button;
}

void Stretch(RectTransform& rt, float left, float top, float right, float bottom) {
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the parent's corners, offsets count from those corners with y up, so
    // right and top are negated to point inwards. Margins of 10 all round in a 100 by 50 parent
    // leave 80 by 30.
    rt.setOffsetMin({left, bottom});
    rt.setOffsetMax({-right, -top});
}

void CenterWithSize(RectTransform& rt, Vec2 size) {
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The two anchors coincide, so the size delta is the whole size.
    rt.setSizeDelta(size);
    rt.setAnchoredPosition({0.0f, 0.0f});
}

}  // namespace engine
