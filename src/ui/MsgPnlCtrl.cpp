/*
 * Shows a message box that pops in, stays, then slides away while fading. setPnl builds the whole
 * course as one sequence ending in finish, which switches the object off; hidePnl jumps to that
 * end. The box blocks touches from setPnl until its time is up.
 */
#include "ui/MsgPnlCtrl.hpp"

#include "dungeon/RunJournal.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {
constexpr float kPop = 0.2f;
constexpr float kLeave = 0.4f;
// Half of kLeave, so the box is invisible midway through its slide.
constexpr float kFade = 0.2f;
}  // namespace

void MsgPnlCtrl::setPnl(const std::string& str, float lifeTime, float delay) {
    namespace tw = engine::tween;
    // The previous message ends at once, its end step included.
    fadeInOutSeq.Complete();
    // Must follow Complete, whose end step switches the object off.
    gameObject().SetActive(true);
    engine::GameObject* box = bgImg.get();
    engine::CanvasGroup* cg = thisCG.get();
    if (box == nullptr || cg == nullptr) return;
    // The previous message left the box displaced by its slide.
    box->transform().setLocalPosition(engine::Vec3(0.0f, 0.0f, 0.0f));
    box->transform().setLocalScale(engine::Vec3(0.8f, 0.8f, 0.8f));
    cg->blocksRaycasts = true;
    SetLabel(msgText, str);
    cg->alpha = 1.0f;
    if (journal) journal->messages.push_back(str);

    const engine::Vec2 to = isReversed ? dir_ * -1.0f : dir_;
    fadeInOutSeq = tw::MakeSequence(*this);
    // Runs in real time, so a message also passes while game time stands still.
    fadeInOutSeq.SetUpdate(true);
    if (delay > 0.0f) fadeInOutSeq.AppendInterval(delay);
    // With a lifeTime of 1 and no delay, touches pass after 1.2 seconds and the box is gone after
    // 1.6.
    fadeInOutSeq.Append(tw::DOScale(box->transform(), 1.0f, kPop).SetEase(tw::Ease::OutBack))
        .AppendInterval(lifeTime)
        // A box on its way out has been read: the next tap is for what lies beneath.
        .AppendCallback([cg] { cg->blocksRaycasts = false; })
        .Append(tw::DOLocalMove(box->transform(), engine::Vec3(to.x, to.y, 0.0f), kLeave))
        .Join(tw::DOFade(
            *cg, [cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }, 0.0f, kFade))
        .AppendCallback([this] { finish(); });
}

void MsgPnlCtrl::hidePnl() {
    fadeInOutSeq.Complete();
}

void MsgPnlCtrl::finish() {
    if (engine::CanvasGroup* cg = thisCG.get()) cg->blocksRaycasts = false;
    gameObject().SetActive(false);
}

}  // namespace delve
