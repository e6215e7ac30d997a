#pragma once

#include <string>

#include "engine/math/Vec.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;

// Short ways to build UI in code. Every object made here has a RectTransform; unless
// said otherwise it fills its parent.

// A root canvas scaled from 320 × 480, matching the height.
GameObject& CreateCanvas(Scene& scene, const std::string& name = "Canvas");
// An empty UI object under `parent`.
GameObject& CreateUIObject(Scene& scene, const std::string& name, GameObject& parent);
// A UI object with an Image of `color` (and `sprite`, if any).
Image& CreateImage(Scene& scene, const std::string& name, GameObject& parent,
                   Color color = Color::white(), Sprite sprite = {});
// A UI object with a Text holding `text` as written.
Text& CreateText(Scene& scene, const std::string& name, GameObject& parent, const std::string& text,
                 float fontSize = 14.0f);
// A button: an Image of `color` with a centred child Text "Text" holding `label`.
Button& CreateButton(Scene& scene, const std::string& name, GameObject& parent,
                     const std::string& label, Color color = {0.5f, 0.5f, 0.5f, 1.0f});

// Fills the parent, inset by the margins.
void Stretch(RectTransform& rt, float left = 0.0f, float top = 0.0f, float right = 0.0f,
             float bottom = 0.0f);
// Centred in the parent at a fixed size.
void CenterWithSize(RectTransform& rt, Vec2 size);

}  // namespace engine
