#include "ui/DmgNumCtrl.hpp"

#include "dungeon/BattleMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/Ease.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void DmgNumCtrl::setDmgNum(const std::string& str, engine::Vec3 jumpTo) {
    SetLabel(numText, str);
    engine::Random& random = engine().random();
    height_ = random.Range(18.0f, 22.0f);
    duration_ = random.Range(0.8f, 1.0f);
    from_ = anchored();
    to_ = from_ + jumpTo.xy();
    elapsed_ = 0.0f;
    jumping_ = true;
}

engine::Vec2 DmgNumCtrl::anchored() const {
    const engine::RectTransform* rt = _rt.get();
    return rt != nullptr ? rt->anchoredPosition() : engine::Vec2{};
}

void DmgNumCtrl::Update() {
    if (!jumping_) return;
    elapsed_ += time().deltaTime;
    const float t = Progress(elapsed_, duration_);
    // One jump: a straight line plus a parabola that peaks at `height_` halfway.
    engine::Vec2 p{Lerp(from_.x, to_.x, t), Lerp(from_.y, to_.y, t) + 4.0f * height_ * t * (1 - t)};
    if (engine::RectTransform* rt = _rt.get()) rt->setAnchoredPosition(p);
    if (t < 1.0f) return;
    jumping_ = false;
    if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->dmgNumPool) {
        battle->dmgNumPool->PushToPool(this);
    }
}

}  // namespace delve
