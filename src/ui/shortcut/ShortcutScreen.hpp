#pragma once

#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"
#include "ui/menu/MenuScreen.hpp"

namespace delve {

class ShortcutPnl;

// The shortcut bar "shortcutPnl" in the bar band: slot buttons "scBtn0".."scBtn4", the
// slot chooser "scRegisterPnl" over it with "scRegisterBtn0".."scRegisterBtn4", and the
// choice list "scSelPnl" (with its "closeBtn" and list buttons) among the dialogs. Wires
// them into the menu manager.
ShortcutPnl& BuildShortcutPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen);

}  // namespace delve
