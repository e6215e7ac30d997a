/*
 * Fills a notice with an icon and a text, lifts it a step whenever MovePos is called, and after a
 * fixed wait slides it out and hands it to the battle's notice pool. Because the same view can be
 * shown again, SetView first puts back what an earlier showing changed: step count, position,
 * scale and opacity. SetView also starts the wait that ends in Discard.
 */
#include "ui/NotifView.hpp"

#include "dungeon/BattleMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {
// Seconds, counted from SetView.
constexpr float kLife = 2.0f;
// Seconds, for the lift and for the leaving slide alike.
constexpr float kMove = 0.2f;
// Used twice: as the height of one step in the stack and as the sideways distance when leaving.
constexpr float kStep = 16.0f;
}  // namespace

void NotifView::SetView(const engine::Sprite* spr, const std::string& notif) {
    // A move begun while it was leaving must not carry over into its next showing.
    moveTwn.Kill();
    pos = 0;
    // A null sprite clears the icon, so the previous notice's picture does not stay.
    if (engine::Image* icon = iconImg.get())
        icon->setSprite(spr != nullptr ? *spr : engine::Sprite{});
    SetLabel(notifText, notif);
    transform().setLocalScale(engine::Vec3::one());
    if (engine::RectTransform* rt = trn.get()) rt->setAnchoredPosition({0.0f, 0.0f});
    if (engine::CanvasGroup* group = cg.get()) group->alpha = 1.0f;
    gameObject().SetAsLastSibling();  // drawn in front of the older ones
    gameObject().SetActive(true);
    // Without this, a wait left from an earlier showing would cut the new one short.
    leaveTimer_.Stop();
    leaveTimer_ = engine::DelayedCall(
        *this, kLife, [this] { Discard(); }, true);
}

void NotifView::MovePos() {
    engine::RectTransform* rt = trn.get();
    if (!gameObject().activeSelf() || rt == nullptr) return;
    // Ends a lift still under way before the next begins. The target is counted from the bottom,
    // not from the present place, so quick pushes add up exactly: the third goes to 3 * 16 = 48.
    moveTwn.Complete();
    ++pos;
    moveTwn = engine::tween::DOAnchorPosY(
                  *rt, [rt] { return rt->anchoredPosition(); },
                  [rt](engine::Vec2 p) { rt->setAnchoredPosition(p); },
                  static_cast<float>(pos) * kStep, kMove)
                  .SetSnapping(true)
                  .SetUpdate(true);
}

void NotifView::Discard() {
    namespace tw = engine::tween;
    engine::RectTransform* rt = trn.get();
    engine::CanvasGroup* group = cg.get();
    if (rt == nullptr || group == nullptr) return;
    // Slide and fade are joined and take the same time; the callback comes after both.
    tw::MakeSequence(*this)
        .SetUpdate(true)
        .Append(tw::DOAnchorPosX(
            *rt, [rt] { return rt->anchoredPosition(); },
            [rt](engine::Vec2 p) { rt->setAnchoredPosition(p); }, kStep, kMove))
        .Join(tw::DOFade(
            *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
            kMove))
        .AppendCallback([this] {
            // Looked up when the slide has ended, not when it starts, so a manager gone by then is
            // not touched.
            if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->notifPool) {
                battle->notifPool->PushToPool(this);
            }
        });
}

}  // namespace delve
