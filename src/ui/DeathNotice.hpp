#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace delve {

// What the player should know when the hero falls.
struct DeathFacts {
    // What killed him: an enemy key ("enm12"), "starving" or "gaveUp".
    std::string cause;
    int floor = 1;
    // The level he had, which he loses with all his EXP.
    int level = 1;
    // What he keeps: his coins and crystals, with his items and gear.
    int coins = 0;
    int stones = 0;
    int restartFloor = 1;
};

// The cause as the player reads it in the current language ("Defeated by Moss Rat" for
// "enm2"); empty for a cause it does not know.
std::string CauseText(const std::string& cause);

// The notice's lines: the fall, where and to what, the level lost, what was kept and where
// he starts again.
std::string DeathNoticeText(const DeathFacts& facts);

// A box over the field that tells how the hero fell. It stays a few seconds of real time,
// over the fade to the restart floor, and lets touches through.
class DeathNotice : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Text> noticeText;
    // A group above the box that hides it while a page is open: the notice belongs to the
    // field and must not cover what the player opened.
    engine::Ref<engine::CanvasGroup> areaCg;
    // The layers of the menu pages and dialogs; an open child of any hides the notice.
    std::vector<engine::Ref<engine::GameObject>> pageLayers;
    // Seconds it stays before it fades.
    float showSeconds = 5.0f;

    // Shows `text`, replacing any notice still shown.
    void Show(const std::string& text);
    // Whether it is on screen.
    [[nodiscard]] bool isShowing() const { return seq_.isActive(); }
    // Whether it is left unseen because a page is open.
    [[nodiscard]] bool isYielding() const;

    void LateUpdate() override;

  private:
    engine::tween::Sequence seq_;
};

}  // namespace delve
