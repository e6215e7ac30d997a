/*
 * Flies a projectile along its rotated direction, fades it out if it has a lifetime, and damages
 * enemies its trigger touches. Start varies the speed and may begin the fade, which Update then
 * advances until the object is destroyed. Contacts pass a tag and component check before Hit
 * scales the damage range and deals the blows.
 */
#include "hero/damageItemFx.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/EnemyCtrl.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "hero/HeroMgr.hpp"

namespace delve {

void damageItemFx::setDamage(int atkl, int atkh, int s) {
    damageLow = atkl;
    damageHigh = atkh;
    sound = s;
}

void damageItemFx::Start() {
    // Without a lifetime the fade is not started here: fadeTime_ stays at −1 and Update skips the
    // fade, including its division by lifetime.
    if (lifetime > 0.0f) destroyAfterLifetime();
    speed += engine().random().Range(-spdRange, spdRange);
}

void damageItemFx::destroyAfterLifetime() {
    fadeTime_ = 0.0f;
}

void damageItemFx::Update() {
    const float dt = time().deltaTime;
    const float rad = transform().rotation() * std::numbers::pi_v<float> / 180.0f;
    // Rotates dir by the projectile's angle in the plane: (1, 0) at 90 degrees becomes (0, 1), so
    // it flies straight up.
    const engine::Vec3 along{dir.x * std::cos(rad) - dir.y * std::sin(rad),
                             dir.x * std::sin(rad) + dir.y * std::cos(rad), dir.z};
    transform().setPosition(transform().position() + along * (speed * dt));
    if (fadeTime_ >= 0.0f) {
        fadeTime_ += dt;
        if (auto* look = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
            // With a lifetime of 2, alpha is 0.75 after half a second.
            look->color.a = std::max(0.0f, 1.0f - fadeTime_ / lifetime);
        }
        if (fadeTime_ >= lifetime) scene().Destroy(gameObject());
    }
}

void damageItemFx::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& touched = other.gameObject();
    if (touched.tag != "enemy") return;
    if (EnemyCtrl* enemy = touched.GetComponent<EnemyCtrl>()) Hit(*enemy);
}

void damageItemFx::Hit(EnemyCtrl& enemy) {
    if (spent_) return;
    int floorCoef = 1;
    bool removed = true;
    switch (sound) {
        case KindFire:
            PlaySound(SoundType::fire, 1.0f);
            break;
        case KindThunder:
            // A thunder bolt is not marked as spent, so it can go on to hit further enemies.
            removed = false;
            break;
        case KindIce:
            PlaySound(SoundType::ice, 0.2f);
            break;
        default:
            PlaySound(SoundType::sword, 1.0f);
            break;
    }
    // Other kinds, arrows included, keep a factor of 1. Fire with a base of 5 deals 15 on floor 3.
    if (sound == KindFire || sound == KindThunder || sound == KindIce) {
        const GameMgr* game = GameMgr::Inst();
        floorCoef = game != nullptr ? game->dataCommon.crntFloor : 1;
    }
    const auto scaledDamage = [floorCoef](int base) {
        // Multiplied in 64 bits before clamping: a base of 1000000 on floor 3000 would overflow an
        // int, but ends at MAXDmg.
        const long long v = static_cast<long long>(base) * floorCoef;
        return static_cast<int>(std::clamp<long long>(v, 0, HeroMgr::MAXDmg));
    };
    const int low = scaledDamage(damageLow);
    const int high = scaledDamage(damageHigh);
    engine::Random& random = engine().random();
    const HeroMgr* hero = HeroMgr::Inst();
    if (hero != nullptr && hero->HasAcc(AccType::multiHitItem)) {
        // The ring adds two blows before the ordinary one, each with its own damage draw.
        enemy.TakeDmg(random.Range(low, high), 0, true);
        enemy.TakeDmg(random.Range(low, high), 0, true);
    }
    enemy.TakeDmg(random.Range(low, high), 0, false);
    if (removed) {
        spent_ = true;
        scene().Destroy(gameObject());
    }
}

}  // namespace delve
