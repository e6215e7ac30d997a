#include "ui/MsgPnlCtrl.hpp"

#include "dungeon/RunJournal.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/Ease.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {
constexpr float kPop = 0.2f;
constexpr float kLeave = 0.4f;
constexpr float kFade = 0.2f;
}  // namespace

void MsgPnlCtrl::setPnl(const std::string& str, float lifeTime, float delay) {
    if (showing_) finish();
    gameObject().SetActive(true);
    if (engine::GameObject* box = bgImg.get()) {
        box->transform().localPosition = engine::Vec3(0.0f, 0.0f, 0.0f);
        box->transform().localScale = engine::Vec3(0.8f, 0.8f, 0.8f);
    }
    if (engine::CanvasGroup* cg = thisCG.get()) {
        cg->blocksRaycasts = true;
        cg->alpha = 1.0f;
    }
    SetLabel(msgText, str);
    if (journal) journal->messages.push_back(str);
    delay_ = delay > 0.0f ? delay : 0.0f;
    lifeTime_ = lifeTime;
    elapsed_ = 0.0f;
    showing_ = true;
}

void MsgPnlCtrl::hidePnl() {
    if (showing_) finish();
}

void MsgPnlCtrl::finish() {
    showing_ = false;
    if (engine::GameObject* box = bgImg.get()) {
        box->transform().localScale = engine::Vec3::one();
        box->transform().localPosition = engine::Vec3(leaveTo().x, leaveTo().y, 0.0f);
    }
    if (engine::CanvasGroup* cg = thisCG.get()) {
        cg->alpha = 0.0f;
        cg->blocksRaycasts = false;
    }
    gameObject().SetActive(false);
}

engine::Vec2 MsgPnlCtrl::leaveTo() const {
    return isReversed ? dir_ * -1.0f : dir_;
}

void MsgPnlCtrl::Update() {
    if (!showing_) return;
    // Real time: a message lasts as long at double speed as at normal speed.
    elapsed_ += time().unscaledDeltaTime;
    float t = elapsed_ - delay_;
    if (t < 0.0f) return;
    engine::GameObject* box = bgImg.get();
    if (t < kPop) {
        const float s = Lerp(0.8f, 1.0f, OutBack(Progress(t, kPop)));
        if (box != nullptr) box->transform().localScale = engine::Vec3(s, s, s);
        return;
    }
    if (box != nullptr) box->transform().localScale = engine::Vec3::one();
    t -= kPop;
    if (t < lifeTime_) return;
    t -= lifeTime_;
    if (t >= kLeave) {
        finish();
        return;
    }
    const engine::Vec2 to = leaveTo() * Progress(t, kLeave);
    if (box != nullptr) box->transform().localPosition = engine::Vec3(to.x, to.y, 0.0f);
    if (engine::CanvasGroup* cg = thisCG.get()) cg->alpha = 1.0f - Progress(t, kFade);
}

}  // namespace delve
