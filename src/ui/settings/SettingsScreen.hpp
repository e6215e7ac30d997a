#pragma once

#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"
#include "ui/menu/MenuScreen.hpp"

namespace delve {

class SettingsPnl;

// The settings page "settingsPnl": the restart-floor control "floorSlider" with "LBtn" and
// "RBtn", "returnBtn", the switches "soundTgl" and "bgmTgl", "howToBtn", and the special
// rings "spAccImg0".."spAccImg19" below them. Wires it into the menu manager.
SettingsPnl& BuildSettingsPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen);

}  // namespace delve
