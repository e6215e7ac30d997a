#pragma once

#include "dungeon/FieldParts.hpp"
#include "engine/scene/Ref.hpp"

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

namespace field {

// Canvas units of the 320 × 480 portrait screen, from its bottom edge. The bottom band is
// left to the footer and the shortcut bar; the field shows between the log and the status.
inline constexpr float kScreenHeight = 480.0f;
inline constexpr float kLogTop = 190.0f;
inline constexpr float kGroundLine = 222.0f;

// The parts of the screen the managers are wired to.
struct Screen {
    engine::Ref<engine::GameObject> canvas;
    // Header.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> stoneText;
    engine::Ref<engine::Text> floorText;
    engine::Ref<engine::Text> bestFloorText;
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
    engine::Ref<MsgPnlCtrl> msg;
    engine::Ref<engine::Image> fade;
};

// Builds the screen of the main scene: header, status display, boss bar, floating-number
// and notice containers, battle log, message box and the fade, in drawing order.
Screen BuildScreen(engine::Scene& scene, const Art& art);

}  // namespace field
}  // namespace delve
