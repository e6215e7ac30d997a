#include "ui/DmgNumCtrl.hpp"

#include "dungeon/BattleMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void DmgNumCtrl::setDmgNum(const std::string& str, engine::Vec3 jumpTo) {
    SetLabel(numText, str);
    engine::RectTransform* rt = _rt.get();
    if (rt == nullptr) return;
    engine::Random& random = engine().random();
    const float power = random.Range(18.0f, 22.0f);
    const float duration = random.Range(0.8f, 1.0f);
    const engine::Vec3 end = transform().localPosition + jumpTo;
    engine::tween::DOLocalJump(transform(), end, power, 1, duration)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([this] {
            if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->dmgNumPool) {
                battle->dmgNumPool->PushToPool(this);
            }
        });
}

}  // namespace delve
