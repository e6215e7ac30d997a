/*
 * Builds the text of a death notice and shows it for a while before fading it out. CauseText turns
 * a cause key into words, DeathNoticeText sets it among the other facts, and Show displays the
 * finished string. Two groups control visibility separately: the sequence fades `cg`, while
 * LateUpdate switches `areaCg` as pages open and close, so hiding the notice does not disturb its
 * timing.
 */
#include "ui/DeathNotice.hpp"

#include "core/data/DataSetMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/SaveMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

std::string CauseText(const std::string& cause) {
    if (cause == "starving") return getLang("UI_DeathStarved");
    if (cause == "gaveUp") return getLang("UI_DeathGaveUp");
    const DataSetMgr* data = DataSetMgr::Inst();
    const EnemyDBData* enemy = data != nullptr ? data->GetEnemy(cause) : nullptr;
    const SaveMgr* save = SaveMgr::Inst();
    // Without a SaveMgr the language index is 1. The cast turns a negative index into a huge one,
    // which the size test below rejects.
    const auto lang = static_cast<std::size_t>(save != nullptr ? save->LangIndex() : 1);
    if (enemy == nullptr || lang >= enemy->name.size()) return "";
    return FormatText(getLang("UI_DeathBy"), enemy->name[lang]);
}

std::string DeathNoticeText(const DeathFacts& facts) {
    std::string text = "<size=120%>" + getLang("UI_HeroDied") + "</size>\n";
    text += FormatText(getLang("UI_BasementFloor"), facts.floor);
    // An unknown cause leaves the floor standing alone, without a dangling dot.
    if (const std::string cause = CauseText(facts.cause); !cause.empty()) text += " · " + cause;
    text += "\n" + FormatText(getLang("UI_DeathLevel"), facts.level);
    text += "\n" + getLang("UI_DeathKept") + " <sprite=12>" + FormatN0(facts.coins) +
            " <sprite=13>" + FormatN0(facts.stones);
    text += "\n" + FormatText(getLang("UI_DeathRestart"), facts.restartFloor);
    return text;
}

bool DeathNotice::isYielding() const {
    for (const engine::Ref<engine::GameObject>& layer : pageLayers) {
        const engine::GameObject* obj = layer.get();
        if (obj == nullptr) continue;
        // Only direct children count, by their own active flag; layers that no longer exist are
        // skipped.
        for (const engine::GameObject* child : obj->children())
            if (child->activeSelf()) return true;
    }
    return false;
}

void DeathNotice::LateUpdate() {
    if (engine::CanvasGroup* area = areaCg.get()) area->alpha = isYielding() ? 0.0f : 1.0f;
}

void DeathNotice::Show(const std::string& text) {
    namespace tw = engine::tween;
    // Ends the old sequence before its last callback can switch off the new notice.
    seq_.Kill();
    SetLabel(noticeText, text);
    engine::CanvasGroup* group = cg.get();
    if (group == nullptr) return;
    // An earlier fade may have left the alpha below 1.
    group->alpha = 1.0f;
    gameObject().SetActive(true);
    // Applied now, so a notice raised under an open page is hidden from the start.
    LateUpdate();
    // With showSeconds at 5 the object is switched off after 5.4 seconds; SetUpdate(true) keeps
    // the count in real time.
    seq_ = tw::MakeSequence(*this)
               .AppendInterval(showSeconds)
               .Append(tw::DOFade(
                   *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                   0.0f, kFadeSeconds))
               .AppendCallback([this] { gameObject().SetActive(false); })
               .SetUpdate(true);
}

}  // namespace delve
