#include "ui/NotifView.hpp"

#include <cmath>

#include "dungeon/BattleMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/Ease.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {
constexpr float kLife = 2.0f;
constexpr float kMove = 0.2f;
constexpr float kStep = 16.0f;
}  // namespace

void NotifView::SetView(const engine::Sprite* spr, const std::string& notif) {
    pos = 0;
    if (engine::Image* icon = iconImg.get())
        icon->sprite = spr != nullptr ? *spr : engine::Sprite{};
    SetLabel(notifText, notif);
    transform().localScale = engine::Vec3::one();
    setAnchored({0.0f, 0.0f});
    if (engine::CanvasGroup* group = cg.get()) group->alpha = 1.0f;
    if (engine::GameObject* parent = gameObject().parent()) {
        gameObject().SetParent(parent);  // last among its siblings: drawn in front
    }
    gameObject().SetActive(true);
    moving_ = false;
    leaving_ = false;
    age_ = 0.0f;
}

void NotifView::MovePos() {
    if (!gameObject().activeSelf()) return;
    if (moving_) {
        setAnchored({anchored().x, moveTo_});
        moving_ = false;
    }
    ++pos;
    moveFrom_ = anchored().y;
    moveTo_ = static_cast<float>(pos) * kStep;
    moveElapsed_ = 0.0f;
    moving_ = true;
}

engine::Vec2 NotifView::anchored() const {
    const engine::RectTransform* rt = trn.get();
    return rt != nullptr ? rt->anchoredPosition() : engine::Vec2{};
}

void NotifView::setAnchored(engine::Vec2 p) {
    if (engine::RectTransform* rt = trn.get()) rt->setAnchoredPosition(p);
}

void NotifView::Update() {
    // Real time throughout: notices leave on time at any game speed.
    const float step = time().unscaledDeltaTime;
    if (moving_) {
        moveElapsed_ += step;
        const float y = std::round(Lerp(moveFrom_, moveTo_, Progress(moveElapsed_, kMove)));
        setAnchored({anchored().x, y});
        if (moveElapsed_ >= kMove) moving_ = false;
    }
    age_ += step;
    if (!leaving_ && age_ >= kLife) {
        leaving_ = true;
        leaveFrom_ = anchored().x;
        leaveElapsed_ = 0.0f;
    }
    if (!leaving_) return;
    leaveElapsed_ += step;
    const float t = Progress(leaveElapsed_, kMove);
    setAnchored({Lerp(leaveFrom_, kStep, t), anchored().y});
    if (engine::CanvasGroup* group = cg.get()) group->alpha = 1.0f - t;
    if (t >= 1.0f) {
        leaving_ = false;
        if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->notifPool) {
            battle->notifPool->PushToPool(this);
        }
    }
}

}  // namespace delve
