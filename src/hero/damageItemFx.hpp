#pragma once

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"

namespace delve {

class EnemyCtrl;

// The projectile of wands and arrows: flies along `dir`, hits the enemies it touches with
// its kind's rule, and goes away after a hit (thunder flies on), a fade or a remover zone.
class damageItemFx : public engine::Component {
  public:
    // Kinds; the kind also picks the hit sound.
    static constexpr int KindArrow = 0;
    static constexpr int KindFire = 1;
    static constexpr int KindThunder = 2;
    static constexpr int KindIce = 3;

    // Flight speed in world units per second.
    float speed = 2.0f;
    // Half-width of the random change of speed at launch.
    float spdRange = 0.0f;
    // Flight direction in the projectile's own space.
    engine::Vec3 dir{1.0f, 0.0f, 0.0f};
    // The projectile's kind.
    int sound = KindArrow;
    // When above 0: seconds over which it fades out before it goes.
    float lifetime = 0.0f;

    // The base damage range and kind, set right after the projectile is made.
    void setDamage(int atkl, int atkh, int s);
    // Fades the sprite to transparent over `lifetime` and then removes the projectile.
    void destroyAfterLifetime();

    // The hit rule on an enemy it touched: floor-scaled damage by kind, the multi-hit blows
    // of the multiHitItem ring, and removal unless it is a thunder bolt.
    void Hit(EnemyCtrl& enemy);

    [[nodiscard]] int damageLowValue() const { return damageLow; }
    [[nodiscard]] int damageHighValue() const { return damageHigh; }

  protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    int damageLow = 0;
    int damageHigh = 0;
    // Seconds into the fade, or −1 while none runs.
    float fadeTime_ = -1.0f;
    // Set once a hit has used the projectile up; later contacts of the frame are ignored.
    bool spent_ = false;
};

}  // namespace delve
