#include "items/ItemScene.hpp"

#include <string>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/damageItemFx.hpp"
#include "hero/itemMaterializer.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"

namespace delve {
namespace {

// How one kind of projectile flies.
struct Flight {
    const char* picture;
    float speed;
    float spdRange;
    float lifetime;
};

// A projectile: the moving root carries the rule, its first child the picture that a wand
// replaces with its own.
engine::Prefab projectile(const std::string& name, const engine::SpriteLibrary& sprites,
                          Flight flight) {
    engine::Sprite picture = sprites.Get(flight.picture);
    return engine::Prefab(name, [picture, flight](engine::GameObject& obj) {
        // Code moves it; a kinematic body lets its trigger meet the enemies on the way.
        obj.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        obj.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.3f, 0.2f}).setTrigger(true);
        auto& fx = obj.AddComponent<damageItemFx>();
        fx.speed = flight.speed;
        fx.spdRange = flight.spdRange;
        fx.lifetime = flight.lifetime;
        engine::GameObject& look = obj.scene().CreateObject("sprite", &obj);
        look.AddComponent<engine::SpriteRenderer>(picture).sortingOrder = 5;
    });
}

}  // namespace

ItemManagers BuildItemManagers(engine::Scene& scene, const engine::SpriteLibrary& sprites) {
    ItemManagers out;
    out.items = &scene.CreateObject("ItemMgr").AddComponent<ItemMgr>();
    out.eqp = &scene.CreateObject("EqpMgr").AddComponent<EqpMgr>();
    out.store = &scene.CreateObject("StoreMgr").AddComponent<StoreMgr>();
    auto& effects = scene.CreateObject("itemMaterializer").AddComponent<itemMaterializer>();
    // Fire and arrows fly until they hit or leave the field; thunder and ice fade out.
    effects.arrowFx = projectile("arrowFx", sprites, {"arrow", 4.0f, 0.0f, 0.0f});
    effects.wandFireFx = projectile("wandFireFx", sprites, {"wandFireFx", 3.0f, 0.0f, 0.0f});
    effects.wandThunderFx =
        projectile("wandThunderFx", sprites, {"wandThunderFx", 4.0f, 0.0f, 1.2f});
    effects.wandIceFx = projectile("wandIceFx", sprites, {"wandIceFx", 3.0f, 1.0f, 0.8f});
    // The fizzle of an unknown wand stays where it is cast and fades.
    effects.wandFx = projectile("wandFx", sprites, {"wandFx", 0.0f, 0.0f, 0.5f});
    out.materializer = &effects;
    out.items->materializer = &effects;
    return out;
}

}  // namespace delve
