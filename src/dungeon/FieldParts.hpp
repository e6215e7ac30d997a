#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

// Small builders shared by the field, its templates and its screen.
namespace delve::field {

using Art = std::shared_ptr<const engine::SpriteLibrary>;

// Pictures are 32 px = 1 unit, drawn centred: half a unit up puts a creature's feet at
// its object's origin.
inline constexpr float kFeet = 0.5f;

// Gives `obj` a UI rectangle (or resets the one it has).
engine::RectTransform& Rect(engine::GameObject& obj, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            engine::Vec2 pos, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
// A new UI object under `parent`.
engine::GameObject& UiObject(engine::Scene& scene, const std::string& name,
                             engine::GameObject& parent, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 pos, engine::Vec2 size,
                             engine::Vec2 pivot = {0.5f, 0.5f});
// A text that lets touches through, anchored at one point of its parent.
engine::Text& Label(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, float fontSize,
                    engine::TextAnchor align = engine::TextAnchor::middleLeft);
// A sprite (nine-sliced when the art gives it borders) stretched over `obj`'s rectangle.
engine::Image& Picture(engine::GameObject& obj, const Art& art, const std::string& sprite,
                       engine::Color tint = engine::Color::white());
// A gauge: the back picture with a fill picture that grows from the left.
engine::Slider& Bar(engine::Scene& scene, const Art& art, const std::string& name,
                    engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 pos,
                    engine::Vec2 size, const std::string& fill);
// A gauge whose empty part stays readable on any background: an outlined track with
// the fill inset inside its rim.
engine::Slider& TrackedBar(engine::Scene& scene, const Art& art, const std::string& name,
                           engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size, const std::string& fill);
// A world object with a sprite at `pos` (z: larger is further back).
engine::GameObject& WorldSprite(engine::Scene& scene, const Art& art, const std::string& name,
                                engine::GameObject* parent, const std::string& sprite,
                                engine::Vec3 pos);
// The picture of a creature as a child of `parent`, feet at the parent's origin.
engine::GameObject& Look(engine::Scene& scene, engine::GameObject& parent, const std::string& name);

}  // namespace delve::field
