#pragma once

#include <string>

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

namespace delve {

// The hop of a floating number: where to, how high, for how long.
struct DmgNumFlight {
    engine::Vec3 jumpTo;
    float power = 20.0f;
    float duration = 0.9f;
};

// A floating damage or heal number that jumps out of a character and vanishes.
class DmgNumCtrl : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> _rt;
    engine::Ref<engine::Text> numText;
    // Where it came out, in its container's units, and whether over the hero.
    engine::Vec2 origin;
    bool forHero = false;

    // Shows `str`, jumps once by `jumpTo` with a drawn height and duration, then goes back
    // to its pool.
    void setDmgNum(const std::string& str, engine::Vec3 jumpTo);
    // The same on a given hop: the numbers of one quick burst share theirs, so they keep
    // the distance they start with.
    void setDmgNum(const std::string& str, const DmgNumFlight& flight);
    // Steps up and further along its way to leave room for a newer number from its spot.
    void makeRoom();
    // The hop it is on.
    [[nodiscard]] const DmgNumFlight& flight() const { return flight_; }

  private:
    DmgNumFlight flight_;
    // Added to the hop by makeRoom, and where it is heading.
    engine::Vec3 push_;
    engine::Vec3 pushTarget_;
    engine::tween::Tween pushTwn_;
};

}  // namespace delve
