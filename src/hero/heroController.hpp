#pragma once

#include <string>
#include <vector>

#include "core/Pool.hpp"
#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/time/Routine.hpp"
#include "hero/SwordFxType.hpp"

namespace engine {
class PhysicsWorld;
}

namespace delve {

class heroWeaponAttack;

// The hero's body on the field: walks right by himself, stops at the first enemy on his
// look-ahead line and swings at it, takes hits, grows hungry and leaves by the exit. His
// numbers live in HeroMgr; this holds only timers and flags.
class heroController : public engine::Component {
  public:
    // Walking speed in world units per second.
    float speed = 1.0f;
    // The hero is put here when he leaves by the exit.
    engine::Ref<engine::GameObject> enterance;
    // Touching this collider leaves the floor.
    engine::Ref<engine::GameObject> exit;
    // The living and the dead picture; exactly one is shown.
    engine::Ref<engine::GameObject> heroAlive;
    engine::Ref<engine::GameObject> heroDead;
    // Length of the look-ahead line.
    float attackRange = 0.5f;
    // True from seeing an enemy until the swing's wait is over.
    bool attackFlg = false;
    // False from death until the reset.
    bool isAlive = true;
    // What hurt him last: an enemy key ("enm12"), "starving" or "gaveUp"; when he falls,
    // the cause of his death.
    std::string hurtBy;
    // Physics layers the look-ahead line hits.
    int enemyLayer = 0;
    // One swing template per SwordFxType, in enumeration order.
    std::vector<engine::Prefab> swingTemplates;
    // One pool per swing template, same index; built when the hero wakes.
    std::vector<Pool<heroWeaponAttack>> atkFxPool;
    // The worn weapon's swing kind.
    SwordFxType swordFxType = SwordFxType::none;
    // Seconds since the last hunger tick.
    float stomachTimer = 0.0f;
    // Seconds left during which the hero must not walk.
    float stopTimer = 0.0f;

    // Where the hero's floating numbers appear: 0.2 above his position.
    [[nodiscard]] engine::Vec3 PopupPos() const;

    // Subscribes the per-frame rules (hunger, look-ahead or walk, pause countdown) to the
    // frame stream, for the hero's lifetime; a second call would install them twice.
    void InitHeroController();
    // Casts the look-ahead line; attacks what it hits, else walks unless paused.
    void FindEnemy();
    // One step to the right.
    void DoWalk();
    // Half a second without walking, after an item is used.
    void DoStop() { stopTimer = 0.5f; }
    // Starts one swing: the effect, then the wait of GetAtkFrq() before looking again.
    void AttackEnemy();
    // A hit on the hero: the normal part is reduced by defence, the true part is not.
    void TakeDmg(int normalDmg, int trueDmg);
    // Starvation damage.
    void DoStarve(int num);
    // Height and speed for the size rings.
    void SetScaleAndSpeed(float scale, float spd);
    // Shows the living or the dead picture.
    void ChangeSprite(bool alive);
    // The hunger clock: one point of stomach per interval, healing or starving.
    void CheckHungerTimer(float time);

  protected:
    void Awake() override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;

  private:
    // The swing and its wait, on game time; attackFlg clears when the wait is over.
    engine::Routine SwingAndWait();

    engine::Vec2 rayStart_{0.0f, -0.2f};
    engine::Vec2 rayEnd_{-0.5f, -0.2f};
    // The scene's physics, found at the first look-ahead: it runs every frame he walks.
    engine::PhysicsWorld* physics_ = nullptr;
    // Finds physics_; out of line, so the look-ahead itself needs no registers for the search.
    [[gnu::noinline, gnu::cold]] void findPhysics();
};

}  // namespace delve
