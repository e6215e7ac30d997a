#pragma once

#include <string>

#include "app/GameConfig.hpp"
#include "dungeon/FieldParts.hpp"
#include "engine/scene/Prefab.hpp"

namespace engine {
class Button;
class Slider;
}  // namespace engine

// Pieces shared by the screens outside the game: the title and the tutorial.
namespace delve::shell {

using field::Art;

// The screen's canvas over a dark fill and the title picture (kept at its proportions,
// cut at the sides on narrow screens), with a child "SafeArea" clear of notches.
struct Backdrop {
    engine::GameObject* canvas = nullptr;
    // The title picture, 320 × 480 around the canvas centre.
    engine::GameObject* picture = nullptr;
    engine::GameObject* safeArea = nullptr;
};

// What both screens start with: the text and language managers over the run's data set,
// the music (a bgmPlayer that starts half a second in and keeps the saved switch) and the
// backdrop, drawn with the run's art.
struct Screen {
    // The run's art, or an empty library when the run has none.
    Art art;
    Backdrop backdrop;
};
Screen StartScreen(engine::Scene& scene, const GameConfig& config);

// A framed button with a centred label that grows a little while pressed.
engine::Button& MenuButton(engine::Scene& scene, const Art& art, engine::GameObject& parent,
                           const std::string& name, const std::string& sprite,
                           const std::string& label, float fontSize);

// What a loading overlay is made of.
struct Loading {
    engine::GameObject* panel = nullptr;
    engine::Slider* bar = nullptr;
};
// Makes `panel` a loading overlay that swallows every touch: "Loading" in the player's
// language and, with `withBar`, a progress bar "progressBar" from 0 to 1.
Loading BuildLoading(engine::Scene& scene, const Art& art, engine::GameObject& panel, bool withBar);

}  // namespace delve::shell
