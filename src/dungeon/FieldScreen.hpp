#pragma once

#include "dungeon/FieldParts.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/ScreenLayout.hpp"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
}  // namespace engine

namespace delve {

class bossStatus;
class heroHpBar;
class LogPnlCtrl;
class MsgPnlCtrl;
class speedButton;

namespace field {

// Canvas units of the portrait screen, from its bottom edge: the field shows between the
// log and the status; below the log the menus take the bottom bands.
inline constexpr float kScreenHeight = layout::kScreenHeight;
inline constexpr float kGroundLine = layout::kGroundLine;

// The parts of the screen the managers are wired to.
struct Screen {
    engine::Ref<engine::GameObject> canvas;
    // Header.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> stoneText;
    engine::Ref<engine::Text> floorText;
    engine::Ref<engine::Text> bestFloorText;
    // The game-speed button at the header's right end.
    engine::Ref<speedButton> speedBtn;
    // Status display.
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> stomachText;
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> defText;
    engine::Ref<engine::Text> hpLabel;
    engine::Ref<engine::Text> stomachLabel;
    engine::Ref<engine::Text> atkLabel;
    engine::Ref<engine::Text> defLabel;
    engine::Ref<heroHpBar> hpBar;
    engine::Ref<heroHpBar> stomachBar;
    // Over the field.
    engine::Ref<bossStatus> bossBar;
    engine::Ref<engine::GameObject> dmgNums;
    engine::Ref<engine::GameObject> notices;
    engine::Ref<LogPnlCtrl> log;
    // Where the menus go: in front of the field and the log, behind the message box.
    engine::Ref<engine::GameObject> menuLayer;
    engine::Ref<MsgPnlCtrl> msg;
    engine::Ref<engine::Image> fade;
};

// Builds the screen of the main scene: header with the speed button, status display, boss
// bar, floating-number and notice containers, battle log, the (empty) menu layer, message
// box and the fade, in drawing order. Every band stretches to the screen's width.
Screen BuildScreen(engine::Scene& scene, const Art& art);

}  // namespace field
}  // namespace delve
