/*
 * Shows, moves and hides the boss gauge; ShowBossBar has to come before updateBar, as it sets the
 * maximum that later values are measured against.
 */
#include "dungeon/bossStatus.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void bossStatus::ShowBossBar(const std::string& name, int max) {
    SetLabel(nameText, name);
    if (engine::Slider* bar = hpBar.get()) {
        // The maximum goes first, so the full value is set within the new boss's range.
        bar->setMaxValue(static_cast<float>(max));
        bar->setValue(static_cast<float>(max));
    }
    gameObject().SetActive(true);
}

void bossStatus::updateBar(int crnt) {
    if (engine::Slider* bar = hpBar.get()) bar->setValue(static_cast<float>(crnt));
}

void bossStatus::HideBossBar() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

}  // namespace delve
