/*
 * Makes a number hop away from its place and return to the battle's pool, while makeRoom can push
 * it further aside in mid-flight. Hop and push both move the same local position, so push_ records
 * how much of it belongs to the push: the hop takes it out when reading and adds it when writing.
 */
#include "ui/DmgNumCtrl.hpp"

#include "dungeon/BattleMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

// One step aside: a line up and a short number's width along the way it flies.
constexpr float kRoomUp = 12.0f;
constexpr float kRoomAlong = 16.0f;
constexpr float kRoomSeconds = 0.12f;

}  // namespace

void DmgNumCtrl::setDmgNum(const std::string& str, engine::Vec3 jumpTo) {
    engine::Random& random = engine().random();
    DmgNumFlight f;
    f.jumpTo = jumpTo;
    f.power = random.Range(18.0f, 22.0f);
    f.duration = random.Range(0.8f, 1.0f);
    setDmgNum(str, f);
}

void DmgNumCtrl::setDmgNum(const std::string& str, const DmgNumFlight& flight) {
    SetLabel(numText, str);
    if (_rt.get() == nullptr) return;
    flight_ = flight;
    // A pooled number may carry the push of its last flight, so it starts again from zero.
    pushTwn_.Kill();
    push_ = pushTarget_ = engine::Vec3();
    // The end is relative to the current position, so the number must be placed before this call.
    const engine::Vec3 end = transform().localPosition() + flight.jumpTo;
    // The hop moves the point under the push, so the two add up whatever runs first.
    engine::tween::DOJump(
        *this, [this] { return transform().localPosition() - push_; },
        [this](engine::Vec3 v) { transform().setLocalPosition(v + push_); }, end, flight.power, 1,
        flight.duration)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([this] {
            // Stops the push from moving a number that is already back in the pool.
            pushTwn_.Kill();
            if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->dmgNumPool) {
                battle->dmgNumPool->PushToPool(this);
            }
        });
}

void DmgNumCtrl::makeRoom() {
    const float side = flight_.jumpTo.x < 0.0f ? -1.0f : 1.0f;
    // Adds to the target rather than to push_, so a second call in mid-push loses nothing: two
    // calls to the right aim at (32, 24).
    pushTarget_ = pushTarget_ + engine::Vec3(side * kRoomAlong, kRoomUp, 0.0f);
    pushTwn_.Kill();
    pushTwn_ = engine::tween::DOTo<engine::Vec3>(
                   *this, [this] { return push_; },
                   [this](engine::Vec3 v) {
                       // Moves by the change only, so push_ must be updated afterwards. When the
                       // push goes from 4 to 10, the position shifts by 6 and the hop's own path
                       // is unchanged.
                       transform().setLocalPosition(transform().localPosition() + (v - push_));
                       push_ = v;
                   },
                   pushTarget_, kRoomSeconds)
                   .SetEase(engine::tween::Ease::OutQuad);
}

}  // namespace delve
