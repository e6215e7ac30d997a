#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {
class SpriteLibrary;
}  // namespace engine

namespace delve {

class ItemMgr;
class EqpMgr;
class StoreMgr;
class itemMaterializer;

// The item side of the main scene, as the builder wires it to the rest.
struct ItemManagers {
    engine::Ref<ItemMgr> items;
    engine::Ref<EqpMgr> eqp;
    engine::Ref<StoreMgr> store;
    engine::Ref<itemMaterializer> materializer;
};

// Adds the inventory, equipment, store and item-effect managers to the main scene, with the
// projectile templates of wands and arrows drawn from `sprites` (their fx pictures).
ItemManagers BuildItemManagers(engine::Scene& scene, const engine::SpriteLibrary& sprites);

}  // namespace delve
