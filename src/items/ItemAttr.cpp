/*
 * Looks up "item" + Id in the data set and raises isSet on a hit; a miss is logged through the
 * loaded scene and leaves isSet as it was.
 */
#include "items/ItemAttr.hpp"

#include <string>

#include "core/data/DataSetMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/Registry.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

void ItemAttr::restoreAttr() {
    const DataSetMgr* data = DataSetMgr::Inst();
    if (data != nullptr && data->GetItem("item" + std::to_string(Id)) != nullptr) {
        isSet = true;
        return;
    }
    if (engine::Scene* scene = engine::Registry::loadedScene()) {
        scene->engine().log().Info("wrong itemID");
    }
}

}  // namespace delve
