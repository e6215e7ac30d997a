#pragma once

#include "dungeon/Countdown.hpp"
#include "engine/scene/Component.hpp"
#include "hero/SwordFxType.hpp"

namespace delve {

class heroController;

// The short-lived swing effect: its trigger hits every enemy it touches, and it goes back
// to its pool 0.2 s of real time after it appeared.
class heroWeaponAttack : public engine::Component {
  public:
    // Which pool this effect belongs to.
    SwordFxType swordFxType = SwordFxType::none;
    // The hero whose pools take the effect back.
    heroController* owner = nullptr;

    // Starts a swing of kind `sfType` on the hero.
    void ResetFx(SwordFxType sfType);
    // Returns the effect to its pool.
    void DestroyFx();

  protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    // Real time until the effect is put away: a swing looks the same at every speed.
    Countdown removal_{Countdown::Clock::real};
};

}  // namespace delve
