#pragma once

#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"
#include "ui/menu/MenuScreen.hpp"

namespace delve {

class StoreActionPnl;
class StorePnl;

// The store page "storePnl": its stock list and the level label "storeLvText".
StorePnl& BuildStorePnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen);
// The store action panel "storeActionPnl" with "buyOneBtn", "buyTenBtn", "closeBtn" and the
// coins held ("moneyText").
StoreActionPnl& BuildStoreActionPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen);

}  // namespace delve
