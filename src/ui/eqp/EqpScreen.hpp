#pragma once

#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"
#include "ui/menu/MenuScreen.hpp"

namespace delve {

class EqpPnl;
class ItemPnl;

// The equipment panel "eqpPnl" at the top of the inventory page, above its list, with the
// slot buttons "eqpBtn0".."eqpBtn4"; the ring slot chooser "accRegisterPnl" with
// "accRegisterBtn0".."accRegisterBtn2" over the pages; the selection list "eqpSelPnl" (its
// "closeBtn" and list buttons) and the action panel "eqpActionPnl" ("eqpBtn", "discardBtn",
// "closeBtn") among the dialogs. Wires them into the menu manager.
EqpPnl& BuildEqpPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen,
                    ItemPnl& itemPnl);

}  // namespace delve
