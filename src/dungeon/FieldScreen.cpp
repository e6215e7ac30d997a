#include "dungeon/FieldScreen.hpp"

#include <string>

#include "dungeon/bossStatus.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "hero/heroHpBar.hpp"
#include "ui/LogPnlCtrl.hpp"
#include "ui/MsgPnlCtrl.hpp"

namespace delve::field {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kHeaderHeight = 36.0f;
constexpr float kStatusHeight = 52.0f;
constexpr float kLogLine = 13.0f;
constexpr engine::Color kDim{0.72f, 0.7f, 0.78f, 1.0f};

// A small icon in a row of the header or the status display.
void Icon(engine::Scene& scene, const Art& art, GameObject& parent, const std::string& sprite,
          Vec2 anchor, Vec2 pos) {
    GameObject& obj = UiObject(scene, sprite + "Icon", parent, anchor, anchor, pos, {12, 12});
    auto& img = Picture(obj, art, sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
}

heroHpBar& Gauge(engine::Scene& scene, const Art& art, const std::string& name, GameObject& parent,
                 Vec2 pos, const std::string& fill) {
    engine::Slider& slider = Bar(scene, art, name, parent, {0, 1}, pos, {150, 8}, fill);
    auto& gauge = slider.gameObject().AddComponent<heroHpBar>();
    gauge.slider = &slider;
    return gauge;
}

void BuildHeader(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    GameObject& header =
        UiObject(scene, "Header", canvas, {0, 1}, {1, 1}, {0, 0}, {0, kHeaderHeight}, {0.5f, 1.0f});
    Picture(header, art, "panel", engine::Color{0.55f, 0.5f, 0.65f, 1.0f}).raycastTarget = false;
    const Vec2 left{0, 0.5f};
    Icon(scene, art, header, "coin", left, {16, 0});
    s.coinText = &Label(scene, "CoinText", header, left, {76, 0}, {100, 16}, 12);
    Icon(scene, art, header, "crystal", left, {136, 0});
    s.stoneText = &Label(scene, "StoneText", header, left, {186, 0}, {80, 16}, 12);
    const Vec2 right{1, 0.5f};
    s.floorText = &Label(scene, "FloorText", header, right, {-70, 6}, {120, 18}, 13,
                         engine::TextAnchor::middleRight);
    s.bestFloorText = &Label(scene, "BestFloorText", header, right, {-85, -9}, {150, 12}, 8,
                             engine::TextAnchor::middleRight);
    s.bestFloorText->color = kDim;
}

void BuildStatus(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    GameObject& status = UiObject(scene, "Status", canvas, {0, 1}, {1, 1}, {0, -kHeaderHeight},
                                  {0, kStatusHeight}, {0.5f, 1.0f});
    Picture(status, art, "panel_inset", engine::Color{0.8f, 0.78f, 0.9f, 0.95f}).raycastTarget =
        false;
    const Vec2 topLeft{0, 1};
    const Vec2 topRight{1, 1};
    // Numbers beside their words: "Lv" and "EXP" read the same in every language.
    engine::Text& lv = Label(scene, "LvLabel", status, topLeft, {20, -11}, {24, 14}, 9);
    lv.text = "Lv";
    lv.color = kDim;
    s.lvText = &Label(scene, "LvText", status, topLeft, {52, -11}, {40, 14}, 12);
    engine::Text& exp = Label(scene, "ExpLabel", status, topLeft, {90, -11}, {30, 14}, 9);
    exp.text = "EXP";
    exp.color = kDim;
    s.expText = &Label(scene, "ExpText", status, topLeft, {152, -11}, {90, 14}, 10);
    s.atkLabel = &Label(scene, "AtkLabel", status, topRight, {-112, -11}, {30, 14}, 9);
    s.atkLabel->color = kDim;
    s.atkText = &Label(scene, "AtkText", status, topRight, {-74, -11}, {40, 14}, 10);
    s.defLabel = &Label(scene, "DefLabel", status, topRight, {-46, -11}, {30, 14}, 9);
    s.defLabel->color = kDim;
    s.defText = &Label(scene, "DefText", status, topRight, {-12, -11}, {34, 14}, 10);

    s.hpLabel = &Label(scene, "HpLabel", status, topLeft, {30, -27}, {44, 12}, 9);
    s.hpLabel->color = kDim;
    s.hpBar = &Gauge(scene, art, "HpBar", status, {132, -27}, "bar_hp");
    s.hpText = &Label(scene, "HpText", status, topLeft, {257, -27}, {90, 12}, 9);
    s.stomachLabel = &Label(scene, "StomachLabel", status, topLeft, {30, -42}, {44, 12}, 9);
    s.stomachLabel->color = kDim;
    s.stomachBar = &Gauge(scene, art, "StomachBar", status, {132, -42}, "bar_food");
    s.stomachText = &Label(scene, "StomachText", status, topLeft, {257, -42}, {90, 12}, 9);
}

void BuildBossBar(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    const Vec2 top{0.5f, 1.0f};
    GameObject& obj = UiObject(scene, "BossBar", canvas, top, top,
                               {0, -(kHeaderHeight + kStatusHeight + 16)}, {220, 24});
    auto& boss = obj.AddComponent<bossStatus>();
    boss.nameText = &Label(scene, "BossName", obj, {0.5f, 1}, {0, -5}, {220, 12}, 9,
                           engine::TextAnchor::middleCenter);
    boss.hpBar = &TrackedBar(scene, art, "BossHp", obj, {0.5f, 0}, {0, 5}, {220, 9}, "bar_boss");
    obj.SetActive(false);
    s.bossBar = &boss;
}

void BuildLog(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    const float height = kLogLine * static_cast<float>(LogPnlCtrl::kHistory) + 8.0f;
    GameObject& obj = UiObject(scene, "BattleLog", canvas, {0, 0}, {1, 0}, {0, kLogTop},
                               {-12, height}, {0.5f, 1.0f});
    Picture(obj, art, "panel_inset", engine::Color{0.35f, 0.33f, 0.42f, 0.95f}).raycastTarget =
        false;
    auto& log = obj.AddComponent<LogPnlCtrl>();
    for (int i = 0; i < LogPnlCtrl::kHistory; ++i) {
        engine::Text& line =
            Label(scene, "LogLine" + std::to_string(i), obj, {0.5f, 1},
                  {0, -10.0f - kLogLine * static_cast<float>(i)}, {292, kLogLine}, 9);
        // Older lines fade into the panel.
        const float shade = 1.0f - 0.08f * static_cast<float>(i);
        line.color = engine::Color{shade, shade, shade, 1.0f};
        log.logTextList.emplace_back(&line);
    }
    s.log = &log;
}

void BuildMessageBox(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    GameObject& obj = UiObject(scene, "MessageBox", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& group = obj.AddComponent<engine::CanvasGroup>();
    // Centred over the field band.
    GameObject& holder = UiObject(scene, "Holder", obj, {0.5f, 0}, {0.5f, 0},
                                  {0, (kGroundLine + kScreenHeight - 88.0f) / 2.0f}, {0, 0});
    GameObject& box = UiObject(scene, "Box", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {270, 64});
    Picture(box, art, "panel");
    auto& msg = obj.AddComponent<MsgPnlCtrl>();
    msg.thisCG = &group;
    msg.bgImg = &box;
    msg.msgText = &Label(scene, "MsgText", box, {0.5f, 0.5f}, {0, 0}, {250, 52}, 11,
                         engine::TextAnchor::middleCenter);
    msg.msgText->wrap = true;
    box.AddComponent<engine::Button>().onPointerDown.AddListener(
        [&msg](const auto&) { msg.hidePnl(); });
    obj.SetActive(false);
    s.msg = &msg;
}

}  // namespace

Screen BuildScreen(engine::Scene& scene, const Art& art) {
    Screen s;
    GameObject& canvasObj = scene.CreateObject("Canvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {320.0f, kScreenHeight};
    canvas.matchWidthOrHeight = 1.0f;
    canvasObj.AddComponent<engine::RectTransform>();
    s.canvas = &canvasObj;

    BuildHeader(scene, art, canvasObj, s);
    BuildStatus(scene, art, canvasObj, s);
    BuildBossBar(scene, art, canvasObj, s);
    BuildLog(scene, art, canvasObj, s);
    // Notices stack up from the field's upper left; numbers share the canvas's space.
    s.notices =
        &UiObject(scene, "Notices", canvasObj, {0, 0}, {0, 0}, {73, kGroundLine + 110}, {130, 16});
    s.dmgNums = &UiObject(scene, "DmgNums", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    BuildMessageBox(scene, art, canvasObj, s);
    GameObject& fadeObj = UiObject(scene, "Fade", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& fade = fadeObj.AddComponent<engine::Image>();
    fade.color = engine::Color{0, 0, 0, 0};
    fade.raycastTarget = false;
    s.fade = &fade;
    return s;
}

}  // namespace delve::field
