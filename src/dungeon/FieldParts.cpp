/*
 * Turns parents, anchors and sizes into UI objects, gauges and world sprites, so the screen and
 * the pooled templates share one set of defaults. UI requests pass through Rect, UiObject and
 * Picture to the kit, while Label, Bar and TrackedBar add and set up components on the object they
 * get back. Nothing is remembered between calls: the objects are made through the scene, and
 * callers receive references for further wiring.
 */
#include "dungeon/FieldParts.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "ui/ScreenKit.hpp"

namespace delve::field {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

engine::RectTransform& Rect(GameObject& obj, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                            Vec2 pivot) {
    return kit::Place(obj, anchorMin, anchorMax, pos, size, pivot);
}

GameObject& UiObject(engine::Scene& scene, const std::string& name, GameObject& parent,
                     Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size, Vec2 pivot) {
    return kit::Node(scene, name, parent, anchorMin, anchorMax, pos, size, pivot);
}

engine::Text& Label(engine::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor,
                    Vec2 pos, Vec2 size, float fontSize, engine::TextAnchor align) {
    // One anchor serves as both corners, so the label keeps the given size however wide its parent
    // is.
    GameObject& obj = UiObject(scene, name, parent, anchor, anchor, pos, size);
    auto& text = obj.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = align;
    text.wrap = false;
    text.raycastTarget = false;
    return text;
}

engine::Image& Picture(GameObject& obj, const Art& art, const std::string& sprite,
                       engine::Color tint) {
    return kit::Skin(obj, art, sprite, tint);
}

engine::Slider& Bar(engine::Scene& scene, const Art& art, const std::string& name,
                    GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& fill) {
    GameObject& bar = UiObject(scene, name, parent, anchor, anchor, pos, size);
    Picture(bar, art, "bar_back").raycastTarget = false;
    // Anchored to all four edges with no extra size, the fill covers the whole back picture when
    // the gauge is full.
    GameObject& fillObj = UiObject(scene, "Fill", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Picture(fillObj, art, fill).raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = fillObj.GetComponent<engine::RectTransform>();
    slider.interactable = false;
    return slider;
}

engine::Slider& TrackedBar(engine::Scene& scene, const Art& art, const std::string& name,
                           GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                           const std::string& fill) {
    // As wide as the track's outline and rim.
    constexpr float kRim = 2.0f;
    GameObject& bar = UiObject(scene, name, parent, anchor, anchor, pos, size);
    Picture(bar, art, "bar_track").raycastTarget = false;
    // A negative size shrinks a stretched rectangle: two units go from both ends, so a 180 by 9
    // track leaves 176 by 5 for the fill.
    GameObject& area =
        UiObject(scene, "FillArea", bar, {0, 0}, {1, 1}, {0, 0}, {-2.0f * kRim, -2.0f * kRim});
    // The fill hangs under the inset area and not under the track, so a full gauge stops at the
    // rim.
    GameObject& fillObj = UiObject(scene, "Fill", area, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Picture(fillObj, art, fill).raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = fillObj.GetComponent<engine::RectTransform>();
    slider.interactable = false;
    // A gauge is never touched: the faded look of a disabled control would hide the track.
    slider.disabledColor = engine::Color::white();
    return slider;
}

GameObject& WorldSprite(engine::Scene& scene, const Art& art, const std::string& name,
                        GameObject* parent, const std::string& sprite, Vec3 pos) {
    GameObject& obj = scene.CreateObject(name, parent);
    obj.transform().setLocalPosition(pos);
    // The library is dereferenced here, so `art` must not be null.
    obj.AddComponent<engine::SpriteRenderer>(art->Get(sprite));
    return obj;
}

GameObject& Look(engine::Scene& scene, GameObject& parent, const std::string& name) {
    GameObject& look = scene.CreateObject(name, &parent);
    look.transform().setLocalPosition(Vec3(0.0f, kFeet, 0.0f));
    // The renderer starts without a sprite; the enemy template puts an Animator on the same
    // object, and the picture is chosen at set-up.
    look.AddComponent<engine::SpriteRenderer>();
    return look;
}

}  // namespace delve::field
