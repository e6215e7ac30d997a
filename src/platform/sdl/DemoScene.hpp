#pragma once

#include "engine/audio/AudioLibrary.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/SceneManager.hpp"

namespace delve::sdl {

// Registers "demo": a title-like screen with a walking hero and a monster on the dungeon
// floor, texts in the five languages with colours, sizes and inline sprites, and a few
// buttons. It also answers to "title" while the game has no title scene of its own.
void RegisterDemoScene(engine::SceneManager& scenes, const engine::SpriteLibrary& sprites,
                       const engine::AudioLibrary& sounds);

}  // namespace delve::sdl
