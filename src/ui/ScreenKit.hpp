#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

// The pieces the game's panels are made of, so that every panel looks alike: framed
// panels, pressable buttons with their press feedback, labels and scrolling lists.
// Sizes are canvas units of the 320 × 480 portrait screen.
namespace delve::kit {

using Art = std::shared_ptr<const engine::SpriteLibrary>;

// The smallest height of anything the player taps.
inline constexpr float kTouchHeight = 44.0f;

// Text colours of the screens.
inline constexpr engine::Color kTextColor{0.95f, 0.93f, 0.88f, 1.0f};
inline constexpr engine::Color kDimColor{0.72f, 0.7f, 0.78f, 1.0f};

// Gives `obj` a UI rectangle (or resets the one it has).
engine::RectTransform& Place(engine::GameObject& obj, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 pos, engine::Vec2 size,
                             engine::Vec2 pivot = {0.5f, 0.5f});
// A new UI object under `parent`, placed as Place says.
engine::GameObject& Node(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                         engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 pos,
                         engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
// A new UI object filling `parent`, inset by the padding.
engine::GameObject& Fill(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                         engine::Padding inset = {});
// A sprite (nine-sliced when the art gives it borders) stretched over `obj`.
engine::Image& Skin(engine::GameObject& obj, const Art& art, const std::string& sprite,
                    engine::Color tint = engine::Color::white());
// How far a caption too long for its place may shrink, as a share of its font size.
inline constexpr float kShrinkTo = 0.6f;

// A one-line text filling `parent` (inset by `inset`) that lets touches through and
// shrinks when it is too long.
engine::Text& Caption(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                      float fontSize, engine::TextAnchor align = engine::TextAnchor::middleCenter,
                      engine::Padding inset = {});
// A framed panel filling `parent` that catches the touches falling on it.
engine::GameObject& Frame(engine::Scene& scene, const Art& art, const std::string& name,
                          engine::GameObject& parent, engine::Padding inset = {});
// A pressable button under `parent`, placed by the caller, with the press feedback.
engine::Button& PressButton(engine::Scene& scene, const Art& art, const std::string& name,
                            engine::GameObject& parent, const std::string& sprite = "button");
// A pressable button with a centred label.
engine::Button& TextButton(engine::Scene& scene, const Art& art, const std::string& name,
                           engine::GameObject& parent, const std::string& label,
                           float fontSize = 11.0f, const std::string& sprite = "button");
// A see-through layer over the whole canvas that keeps touches from what lies beneath
// while a dialog is open.
engine::GameObject& Backdrop(engine::Scene& scene, const std::string& name,
                             engine::GameObject& parent, float dim = 0.45f);
// A vertical list that scrolls by drag and wheel inside `parent` (inset by `inset`):
// returns the content object the rows go into, one under the other, full width.
engine::GameObject& ScrollList(engine::Scene& scene, const std::string& name,
                               engine::GameObject& parent, engine::Padding inset = {},
                               float spacing = 2.0f);

}  // namespace delve::kit
