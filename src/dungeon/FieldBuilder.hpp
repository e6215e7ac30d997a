#pragma once

#include <memory>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace delve {

class BattleMgr;
class HeroMgr;
class heroController;
class LogPnlCtrl;
class MsgPnlCtrl;
class RunJournal;
class speedButton;

// Physics layers of the field. The hero's and the enemies' own bodies sit alone on their
// layers, so the look-ahead and the watch lines see bodies, not swings or shots.
inline constexpr int kHeroLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kPickupLayer = 10;
inline constexpr int kFieldLayer = 11;
// The hero's swings and item projectiles.
inline constexpr int kHeroFxLayer = 12;
// The enemies' projectiles.
inline constexpr int kEnemyFxLayer = 13;

// What the main-scene builder wires into the managers it owns.
struct Field {
    engine::Ref<BattleMgr> battle;
    engine::Ref<HeroMgr> heroMgr;
    engine::Ref<heroController> hero;
    engine::Ref<LogPnlCtrl> logPnl;
    engine::Ref<MsgPnlCtrl> msgPnl;
    engine::Ref<RunJournal> journal;
    // Header labels of the game manager.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> stoneText;
    engine::Ref<engine::Text> floorText;
    engine::Ref<engine::Text> bestFloorText;
    // The game-speed button of the header.
    engine::Ref<speedButton> speedBtn;
    // The UI root, and the layer in it that the menus go under.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> menuLayer;
};

// Builds the field of the main scene: camera, ground, entrance, exit, edge removers, the
// hero with his swing pools, the floor manager with its seven pool templates, the hero
// manager, and the screen (header, status display, battle log, message box, notices,
// floating numbers, boss bar, fade image), laid out for the portrait screen.
Field BuildField(engine::Scene& scene, const std::shared_ptr<const engine::SpriteLibrary>& art);

}  // namespace delve
