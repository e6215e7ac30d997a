#pragma once

#include <string>

#include "core/data/Records.hpp"
#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Animator;
class PhysicsWorld;
}  // namespace engine

namespace delve {

// An enemy on the field: stands where it was placed, watches a short stretch to its left
// for the hero, shoots at its own interval, takes hits, and on defeat pays its coins and
// experience, perhaps a crystal and a chest, and goes back to its pool.
class EnemyCtrl : public engine::Component {
  public:
    int Id = 0;
    // Display name in the current language.
    std::string Name;
    // Name of its animation set.
    std::string Image;
    int Lv = 0;
    // Current hit points; alive while above 0.
    int Hp = 0;
    int Exp = 0;
    int Coin = 0;
    // Carried to the projectile; not used for damage.
    int Pow = 0;
    int Atk = 0;
    int Def = 0;
    // Seconds between attacks; 0 never attacks.
    float AtkFrq = 0.0f;
    // Random drop chance, or the fixed-drop markers 1.0 and 2.0.
    float Drop = 0.0f;
    bool isBoss = false;
    // Reach of the watch to the left (0.5 normal, 1.5 boss).
    float atkRange = 0.5f;
    // Life of its projectile in seconds (0.3 normal, 0.5 boss).
    float atkLifetime = 0.3f;
    // Result of the last watch.
    bool HeroIsFound = false;
    // Layers the watch line hits (the hero's).
    int heroLayer = 0;
    // Height above its position at which its projectile starts.
    float attackYOffset = 0.0f;
    // Item id of its fixed drop.
    int dropItem = 0;
    // Draws the enemy with the set named by Image.
    engine::Ref<engine::Animator> animator;

    // Where its numbers and drops appear: 0.2 above its position.
    [[nodiscard]] engine::Vec3 PopupPos() const;
    [[nodiscard]] bool IsAlive() const { return Hp > 0; }

    // Set-up from a record; only the hit points are multiplied by `coef`.
    void setStatus(const EnemyDBData& enemyData, float coef, bool isBoss);
    // One hit: the normal part is reduced by defence, the true part is not; a multi-hit
    // blow deals a tenth.
    void TakeDmg(int normalDmg, int trueDmg, bool isMultiHit);
    // Casts the watch line against heroLayer.
    void FindHero();
    // Fires one projectile.
    void DoAttack();
    // Defeat: log line, rewards, back to the pool.
    void Kill();
    // Coins, experience, the boss crystal and the chest.
    void DropReward();
    // Moves the boss bar to the current hit points.
    void UpdateBossHp();

  protected:
    void Update() override;

  private:
    float atkTimer_ = 0.0f;
    engine::Vec2 rayStart_{0.0f, -0.2f};
    engine::Vec2 rayEnd_{0.5f, -0.2f};
    // The scene's physics, found at the first watch: the watch runs every frame.
    engine::PhysicsWorld* physics_ = nullptr;
    // Finds physics_; out of line, so the watch itself needs no registers for the search.
    [[gnu::noinline, gnu::cold]] void findPhysics();
};

}  // namespace delve
