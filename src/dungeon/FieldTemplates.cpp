/*
 * Describes how the field's pooled objects are assembled, as prefabs that each hold a builder
 * function. A builder receives an object and adds the layer, picture, body and collider, then the
 * controller, whose references are pointed at the parts just made. Builders that need pictures
 * capture the sprite library by value, so the shared library lives at least as long as the prefab.
 * Moving creatures, pickups and chests use ordinary bodies, while shots and swings are kinematic
 * triggers that detect overlaps without pushing.
 */
#include "dungeon/FieldTemplates.hpp"

#include "dungeon/EnemyCtrl.hpp"
#include "dungeon/FieldBuilder.hpp"
#include "dungeon/boxController.hpp"
#include "dungeon/coinController.hpp"
#include "dungeon/enemyAttack.hpp"
#include "dungeon/stoneController.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "hero/heroWeaponAttack.hpp"
#include "ui/DmgNumCtrl.hpp"
#include "ui/NotifView.hpp"

namespace delve::field {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Shots and swings are drawn over the creatures, pickups over the ground.
constexpr int kPickupOrder = 1;
// Higher than the pickup order, so an effect stays visible where it crosses a coin or chest.
constexpr int kEffectOrder = 2;

// Coins and crystals differ in picture, radius and controller type, so the type is the template
// argument and the rest are parameters.
template <class Pickup>
engine::Prefab PickupTemplate(const Art& art, const std::string& name, const std::string& sprite,
                              float radius) {
    return engine::Prefab(name, [art, sprite, radius](GameObject& obj) {
        obj.setLayer(kPickupLayer);
        obj.AddComponent<engine::SpriteRenderer>(art->Get(sprite)).sortingOrder = kPickupOrder;
        auto& body = obj.AddComponent<engine::Rigidbody2D>();
        // Without this a round body would roll and turn its picture with it.
        body.setFreezeRotation(true);
        obj.AddComponent<engine::CircleCollider2D>().setRadius(radius);
        // Added after the body, because FieldPickup::Awake looks for a Rigidbody2D on the same
        // object.
        obj.AddComponent<Pickup>();
    });
}

}  // namespace

// The enemy's box is narrower than the hero's, so that where the hero's look-ahead stops
// him (0.5 beyond his origin) the enemy's own watch (0.5 to its left) reaches his body.
engine::Prefab EnemyTemplate() {
    return engine::Prefab("Enemy", [](GameObject& obj) {
        obj.tag = "enemy";
        obj.setLayer(kEnemyLayer);
        auto& anim = Look(obj.scene(), obj, "Look").AddComponent<engine::Animator>();
        obj.AddComponent<engine::Rigidbody2D>().setFreezeRotation(true);
        auto& box = obj.AddComponent<engine::BoxCollider2D>();
        // Half the width is 0.15, so the hero stops with 0.5 + 0.15 = 0.65 between the two
        // origins. The enemy's watch of 0.5 then ends 0.15 from his origin, inside his wider box.
        // Widening this box moves that end away from him.
        box.setSize({0.3f, 0.6f});
        // Lifted by half its height, the box stands on the origin, where the feet of the picture
        // are.
        box.setOffset({0.0f, 0.3f});
        auto& enemy = obj.AddComponent<EnemyCtrl>();
        // A layer mask and not a layer number: layer 3, for instance, would become 8.
        enemy.heroLayer = 1 << kHeroLayer;
        enemy.attackYOffset = 0.3f;
        enemy.animator = &anim;
    });
}

engine::Prefab EnemyShotTemplate(const Art& art) {
    return engine::Prefab("EnemyAttack", [art](GameObject& obj) {
        obj.setLayer(kEnemyFxLayer);
        obj.AddComponent<engine::SpriteRenderer>(art->Get("enemyAttack")).sortingOrder =
            kEffectOrder;
        // Kinematic, so gravity does not pull the shot down from its level path.
        obj.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& circle = obj.AddComponent<engine::CircleCollider2D>();
        circle.setRadius(0.15f);
        circle.setTrigger(true);
        auto& shot = obj.AddComponent<enemyAttack>();
        shot.speed = 3.0f;
        shot.dir = Vec3(-1.0f, 0.0f, 0.0f);
    });
}

engine::Prefab CoinTemplate(const Art& art) {
    return PickupTemplate<coinController>(art, "Coin", "coin", 0.18f);
}

engine::Prefab CrystalTemplate(const Art& art) {
    return PickupTemplate<stoneController>(art, "Crystal", "crystal", 0.2f);
}

engine::Prefab ChestTemplate(const Art& art) {
    // The closed sprite, the body and the collider are the state that boxController changes on
    // opening: it stops the simulation and makes the box a trigger. Its Jump restores all three,
    // which lets a pooled chest be used again.
    return engine::Prefab("Chest", [art](GameObject& obj) {
        obj.setLayer(kPickupLayer);
        auto& sr = obj.AddComponent<engine::SpriteRenderer>(art->Get("chest_closed"));
        sr.sortingOrder = kPickupOrder;
        auto& body = obj.AddComponent<engine::Rigidbody2D>();
        body.setFreezeRotation(true);
        auto& box = obj.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.8f, 0.75f});
        auto& chest = obj.AddComponent<boxController>();
        chest.boxClosed = art->Get("chest_closed");
        chest.boxOpened = art->Get("chest_open");
        chest.sr = &sr;
        chest.rb2d = &body;
        chest.bc2d = &box;
    });
}

// The swing's picture is centred on the hero's; its hitting box lies just in front of him.
engine::Prefab SwingTemplate(const Art& art, const std::string& effect) {
    return engine::Prefab("Swing_" + effect, [art, effect](GameObject& obj) {
        obj.setLayer(kHeroFxLayer);
        // Without an effect the swing has no picture, yet it keeps its hitting box and still
        // strikes.
        if (!effect.empty()) {
            GameObject& look = obj.scene().CreateObject("Look", &obj);
            // The slightly negative z brings the picture in front of the hero's, as larger values
            // lie further back.
            look.transform().setLocalPosition(Vec3(0.0f, kFeet, -0.1f));
            look.AddComponent<engine::SpriteRenderer>().sortingOrder = kEffectOrder;
            // Unscaled time keeps the animation's pace independent of the game's time scale.
            look.AddComponent<engine::Animator>(art->Controller(effect)).useUnscaledTime = true;
        }
        obj.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& box = obj.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.5f, 0.8f});
        // The box covers 0.2 to 0.7 in front of the origin and 0.05 to 0.85 above it, so it clears
        // the ground.
        box.setOffset({0.45f, 0.45f});
        box.setTrigger(true);
        obj.AddComponent<heroWeaponAttack>();
    });
}

// Anchored at its container's centre, where the floor manager's local points start.
engine::Prefab DmgNumTemplate() {
    return engine::Prefab("DmgNum", [](GameObject& obj) {
        // Comes first, because the rectangle it gives the object is fetched for the controller
        // below.
        Rect(obj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 16});
        auto& text = obj.AddComponent<engine::Text>();
        text.fontSize = 12;
        text.alignment = engine::TextAnchor::middleCenter;
        text.wrap = false;
        text.raycastTarget = false;
        auto& num = obj.AddComponent<DmgNumCtrl>();
        num._rt = obj.GetComponent<engine::RectTransform>();
        num.numText = &text;
    });
}

engine::Prefab NoticeTemplate(const Art& art) {
    return engine::Prefab("Notice", [art](GameObject& obj) {
        // The same size as the notice container on the screen, so a notice at its centre fills it
        // exactly.
        Rect(obj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 16});
        auto& group = obj.AddComponent<engine::CanvasGroup>();
        group.blocksRaycasts = false;
        Picture(obj, art, "panel_inset", engine::Color{1.0f, 1.0f, 1.0f, 0.85f}).raycastTarget =
            false;
        GameObject& icon = obj.scene().CreateObject("Icon", &obj);
        Rect(icon, {0, 0.5f}, {0, 0.5f}, {9, 0}, {14, 14});
        auto& iconImg = icon.AddComponent<engine::Image>();
        iconImg.preserveAspect = true;
        iconImg.raycastTarget = false;
        GameObject& name = obj.scene().CreateObject("Name", &obj);
        // The name runs from 18 to 126, after the icon that ends at 16, and leaves 4 units before
        // the right edge.
        Rect(name, {0, 0.5f}, {0, 0.5f}, {72, 0}, {108, 14});
        auto& text = name.AddComponent<engine::Text>();
        text.fontSize = 9;
        text.alignment = engine::TextAnchor::middleLeft;
        text.wrap = false;
        text.raycastTarget = false;
        auto& view = obj.AddComponent<NotifView>();
        view.cg = &group;
        view.trn = obj.GetComponent<engine::RectTransform>();
        view.iconImg = &iconImg;
        view.notifText = &text;
    });
}

}  // namespace delve::field
