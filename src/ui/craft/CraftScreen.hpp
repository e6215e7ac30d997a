#pragma once

#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"
#include "ui/menu/MenuScreen.hpp"

namespace delve {

class CraftMatPnl;
class CraftPnl;

// The forge page "craftPnl" with its slots "baseBtn", "matBtn", "resultBtn", the cost
// "costText" and the buttons "doCraftBtn" and "cancelBtn".
CraftPnl& BuildCraftPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen);
// The forge's selection list "craftMatPnl" with its "closeBtn", for the page `forge`.
CraftMatPnl& BuildCraftMatPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen,
                              CraftPnl& forge);

}  // namespace delve
