#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/time/RoutineRunner.hpp"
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
    engine::Ref<heroController> owner;

    // Starts a swing of kind `sfType` on the hero.
    void ResetFx(SwordFxType sfType);
    // Returns the effect to its pool.
    void DestroyFx();

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    // The pending removal, on real time: a swing looks the same at every speed.
    engine::RoutineHandle removal_;
};

}  // namespace delve
