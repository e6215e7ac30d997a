/*
 * Builds the main scene's canvas from the back to the front and returns references to the parts
 * that other code fills in. BuildScreen creates the canvas and a safe area, then passes one Screen
 * through the Build functions, which store their texts, bars and controllers in it. The order of
 * the calls matters, because siblings created later are drawn over earlier ones. Rows and bands
 * are placed by anchors and stretch with the width, while heights are fixed canvas units. The boss
 * bar and the message box start inactive, and the fade starts transparent.
 */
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
#include "ui/SafeArea.hpp"
#include "ui/ScreenKit.hpp"
#include "ui/speedButton.hpp"

namespace delve::field {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Both the height of a log line and the step to the next one, so lines touch without overlapping.
constexpr float kLogLine = 11.5f;
// Lines the log shows; its history may hold more.
constexpr int kLogLines = 5;
// The colour of captions such as "Lv" and "EXP", which sets them apart from the values beside
// them.
constexpr engine::Color kDim = kit::kDimColor;

// A small icon in a row of the header or the status display.
void Icon(engine::Scene& scene, const Art& art, GameObject& parent, const std::string& sprite,
          Vec2 anchor, Vec2 pos) {
    GameObject& obj = UiObject(scene, sprite + "Icon", parent, anchor, anchor, pos, {12, 12});
    auto& img = Picture(obj, art, sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
}

// A text over the horizontal slice [from, to] (fractions of the parent's width) of a row
// `y` below the parent's top, inset from the slice's left edge.
engine::Text& Cell(engine::Scene& scene, const std::string& name, GameObject& parent, float from,
                   float to, float y, float inset, float height, float fontSize,
                   TextAnchor align = TextAnchor::middleLeft) {
    // The rectangle is centred on its pivot, so shrinking it by the inset and moving it right by
    // half of that shifts the left edge alone. With an inset of 8 it is 8 narrower and its centre
    // moves 4: the left edge goes in by 8 and the right edge stays on the slice's end.
    GameObject& obj =
        UiObject(scene, name, parent, {from, 1}, {to, 1}, {inset / 2.0f, y}, {-inset, height});
    auto& text = obj.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = align;
    text.wrap = false;
    // A long value may shrink to this size instead of wrapping, which the fixed row height has no
    // room for.
    text.minFontSize = fontSize * kit::kShrinkTo;
    text.raycastTarget = false;
    return text;
}

heroHpBar& Gauge(engine::Scene& scene, const Art& art, const std::string& name, GameObject& parent,
                 float y, const std::string& fill) {
    // From the end of the row's label to the start of its value.
    engine::Slider& slider = TrackedBar(scene, art, name, parent, {0, 1}, {0, y}, {0, 9}, fill);
    // TrackedBar takes a single anchor and cannot stretch, so the bar is made with no width and
    // placed again here across the row. It runs from 52 after the left edge to 70 before the right
    // one, which leaves 2 units to the label ending at 50 and 2 to the value starting at 68 from
    // the right. A row 320 wide gets a bar of 198.
    Rect(slider.gameObject(), {0, 1}, {1, 1}, {-9, y}, {-122, 9});
    auto& gauge = slider.gameObject().AddComponent<heroHpBar>();
    gauge.slider = &slider;
    return gauge;
}

void BuildSpeedButton(engine::Scene& scene, const Art& art, GameObject& header, Screen& s) {
    engine::Button& button = kit::PressButton(scene, art, "speedBtn", header, "slot");
    kit::Place(button.gameObject(), {1, 0.5f}, {1, 0.5f}, {-24, 0},
               {kit::kTouchHeight, kit::kTouchHeight});
    auto& speed = button.gameObject().AddComponent<speedButton>();
    // Filled in order of speed, so index 0 is the picture named "speed1Image".
    GameObject* pictures[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& pic =
            kit::Fill(scene, "speed" + n + "Image", button.gameObject(), {6, 6, 6, 6});
        auto& img = Picture(pic, art, "speed" + n);
        img.preserveAspect = true;
        img.raycastTarget = false;
        // One picture shows at a time, and the first is the one visible at the start.
        pic.SetActive(i == 0);
        pictures[i] = &pic;
    }
    speed.speed1Image = pictures[0];
    speed.speed2Image = pictures[1];
    speed.speed3Image = pictures[2];
    // The listener keeps a Ref and asks it again at each click, so a click does nothing when the
    // component can no longer be reached.
    engine::Ref<speedButton> ref(&speed);
    button.onClick.AddListener([ref] {
        if (speedButton* b = ref.get()) b->toggleSpeed();
    });
    s.speedBtn = &speed;
}

void BuildHeader(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    // The pivot on the top edge makes the header hang down from the top of the safe area, whatever
    // its height.
    GameObject& header = UiObject(scene, "Header", canvas, {0, 1}, {1, 1}, {0, 0},
                                  {0, layout::kHeaderHeight}, {0.5f, 1.0f});
    Picture(header, art, "panel", engine::Color{0.55f, 0.5f, 0.65f, 1.0f}).raycastTarget = false;
    // Coins over crystals on the left; the floor and the best floor right-aligned before
    // the speed button.
    const Vec2 left{0, 0.5f};
    Icon(scene, art, header, "coin", left, {13, 9});
    // The text spans 20 to 96 from the left edge, just after the icon, which ends at 19.
    s.coinText = &Label(scene, "coinText", header, left, {58, 9}, {76, 16}, 10);
    s.coinText->text = "0";
    Icon(scene, art, header, "crystal", left, {13, -9});
    s.stoneText = &Label(scene, "stoneText", header, left, {58, -9}, {76, 16}, 10);
    s.stoneText->text = "0";
    const Vec2 right{1, 0.5f};
    // The right edge of this text lies 50 units before the header's end, which leaves room for the
    // speed button centred at 24.
    s.floorText = &Label(scene, "floorText", header, right, {-110, 8}, {120, 18}, 12,
                         TextAnchor::middleRight);
    s.bestFloorText = &Label(scene, "bestFloorText", header, right, {-110, -10}, {120, 12}, 8,
                             TextAnchor::middleRight);
    s.bestFloorText->color = kDim;
    // Runs after all four texts are stored, since it reads them back from the Screen and derives
    // the smallest size from each one's own font size.
    for (engine::Text* t :
         {s.coinText.get(), s.stoneText.get(), s.floorText.get(), s.bestFloorText.get()})
        t->minFontSize = t->fontSize * kit::kShrinkTo;
    BuildSpeedButton(scene, art, header, s);
}

void BuildStatus(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    // Shifted down by the header's height with its pivot on top, the panel begins exactly where
    // the header ends.
    GameObject& status =
        UiObject(scene, "Status", canvas, {0, 1}, {1, 1}, {0, -layout::kHeaderHeight},
                 {0, layout::kStatusHeight}, {0.5f, 1.0f});
    Picture(status, art, "panel_inset", engine::Color{0.8f, 0.78f, 0.9f, 0.95f}).raycastTarget =
        false;
    // The top row shares the width out; "Lv" and "EXP" read the same in every language.
    constexpr float row1 = -10.0f;
    // A caption and its value share one slice and differ by inset: at a width of 320 this slice is
    // 64 wide, "Lv" starts at 8 and the level at 24.
    engine::Text& lv = Cell(scene, "LvLabel", status, 0.0f, 0.2f, row1, 8, 14, 9);
    lv.text = "Lv";
    lv.color = kDim;
    s.lvText = &Cell(scene, "lvText", status, 0.0f, 0.2f, row1, 24, 14, 11);
    engine::Text& exp = Cell(scene, "ExpLabel", status, 0.2f, 0.52f, row1, 2, 14, 9);
    exp.text = "EXP";
    exp.color = kDim;
    s.expText = &Cell(scene, "expText", status, 0.2f, 0.52f, row1, 22, 14, 10);
    // Unlike "Lv" and "EXP", this caption gets no text here and is kept in the Screen, so that it
    // can be filled in for the current language.
    s.atkLabel = &Cell(scene, "atkLabel", status, 0.52f, 0.76f, row1, 2, 14, 9);
    s.atkLabel->color = kDim;
    s.atkText = &Cell(scene, "atkText", status, 0.52f, 0.76f, row1, 24, 14, 10);
    s.defLabel = &Cell(scene, "defLabel", status, 0.76f, 1.0f, row1, 2, 14, 9);
    s.defLabel->color = kDim;
    s.defText = &Cell(scene, "defText", status, 0.76f, 1.0f, row1, 24, 14, 10);

    // Two gauge rows: the label, the bar stretching with the width, the value.
    const Vec2 topLeft{0, 1};
    const Vec2 topRight{1, 1};
    // Row 0 is health and row 1 is the stomach. The two rows differ in names, fill picture, height
    // and the Screen fields they end up in, so a change to one choice on `row` must keep the
    // others in step.
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? -26.0f : -40.0f;
        engine::Text& label = Label(scene, row == 0 ? "hpLabel" : "stomachLabel", status, topLeft,
                                    {28, y}, {44, 12}, 9);
        label.color = kDim;
        heroHpBar& bar = Gauge(scene, art, row == 0 ? "hpBar" : "stomachBar", status, y,
                               row == 0 ? "bar_hp" : "bar_food");
        engine::Text& value = Label(scene, row == 0 ? "hpText" : "stomachText", status, topRight,
                                    {-36, y}, {64, 12}, 9);
        label.minFontSize = value.minFontSize = 9 * kit::kShrinkTo;
        (row == 0 ? s.hpLabel : s.stomachLabel) = &label;
        (row == 0 ? s.hpBar : s.stomachBar) = &bar;
        (row == 0 ? s.hpText : s.stomachText) = &value;
    }
}

void BuildBossBar(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    const Vec2 top{0.5f, 1.0f};
    // The centre lies 16 below the status panel and the bar is 24 tall, so a gap of 4 stays
    // between them.
    GameObject& obj =
        UiObject(scene, "bossHpBar", canvas, top, top,
                 {0, -(layout::kHeaderHeight + layout::kStatusHeight + 16)}, {180, 24});
    auto& boss = obj.AddComponent<bossStatus>();
    boss.nameText =
        &Label(scene, "nameText", obj, {0.5f, 1}, {0, -5}, {180, 12}, 9, TextAnchor::middleCenter);
    // The inner object's name repeats that of the hero's gauge, so a search by name alone would
    // not tell them apart.
    boss.hpBar = &TrackedBar(scene, art, "hpBar", obj, {0.5f, 0}, {0, 5}, {180, 9}, "bar_boss");
    // Hidden until ShowBossBar activates the object, after the name and the slider have been
    // wired.
    obj.SetActive(false);
    s.bossBar = &boss;
}

void BuildLog(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    const float height = layout::kLogTop - layout::kLogBottom;
    // Hung from kLogTop by its top edge; the width of -8 leaves a margin of 4 on both sides.
    GameObject& obj = UiObject(scene, "logPnl", canvas, {0, 0}, {1, 0}, {0, layout::kLogTop},
                               {-8, height}, {0.5f, 1.0f});
    Picture(obj, art, "panel_inset", engine::Color{0.35f, 0.33f, 0.42f, 0.95f}).raycastTarget =
        false;
    auto& log = obj.AddComponent<LogPnlCtrl>();
    for (int i = 0; i < kLogLines; ++i) {
        // The first line is centred 9 below the panel's top and the fifth at 9 + 4 * 11.5 = 55.
        // Raising kLogLines needs a taller panel, since nothing here clips the lines.
        GameObject& lineObj =
            UiObject(scene, "LogLine" + std::to_string(i), obj, {0, 1}, {1, 1},
                     {0, -9.0f - kLogLine * static_cast<float>(i)}, {-16, kLogLine});
        auto& line = lineObj.AddComponent<engine::Text>();
        line.fontSize = 9;
        line.alignment = TextAnchor::middleLeft;
        line.wrap = false;
        line.raycastTarget = false;
        // Older lines fade into the panel.
        const float shade = 1.0f - 0.1f * static_cast<float>(i);
        // The top line is white at 1.0 and the fifth is down to 0.6.
        line.color = engine::Color{shade, shade, shade, 1.0f};
        // The list runs from the top line to the bottom one, matching the fading, so its order
        // must not change.
        log.logTextList.emplace_back(&line);
    }
    s.log = &log;
}

void BuildMessageBox(engine::Scene& scene, const Art& art, GameObject& canvas, Screen& s) {
    // The root covers the whole safe area, while the visible box sits on a holder further down.
    GameObject& obj = UiObject(scene, "msgPnl", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& group = obj.AddComponent<engine::CanvasGroup>();
    // Centred over the field band, a little narrower than the narrowest screen.
    GameObject& holder = UiObject(scene, "Holder", obj, {0, 0}, {1, 0},
                                  {0, (kGroundLine + layout::kStatusBottom) / 2.0f}, {0, 0});
    // The holder has no height and marks the middle of the band, so the box reaches 32 above and
    // 32 below it. Its width of -16 leaves 8 free on both sides.
    GameObject& box = UiObject(scene, "bgImg", holder, {0, 0.5f}, {1, 0.5f}, {0, 0}, {-16, 64});
    // The other panels switch raycastTarget off; this one is left alone because the box has to
    // receive the press that closes it.
    Picture(box, art, "panel");
    auto& msg = obj.AddComponent<MsgPnlCtrl>();
    msg.thisCG = &group;
    msg.bgImg = &box;
    // The text is inset by 10 at the sides and by 6 at the top and bottom, and it wraps inside
    // that space.
    GameObject& textObj = UiObject(scene, "msgText", box, {0, 0}, {1, 1}, {0, 0}, {-20, -12});
    msg.msgText = &textObj.AddComponent<engine::Text>();
    msg.msgText->fontSize = 11;
    msg.msgText->alignment = TextAnchor::middleCenter;
    msg.msgText->wrap = true;
    msg.msgText->raycastTarget = false;
    // The reference to `msg` outlives this function because the component belongs to the box's
    // ancestor in the scene. Closing happens as the pointer goes down, without waiting for the
    // release.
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
    canvas.setReferenceResolution({320.0f, kScreenHeight});
    // A match of 1 scales by height: the screen is kScreenHeight units tall on any device and the
    // width in units varies, which is why the bands stretch instead of assuming 320.
    canvas.setMatchWidthOrHeight(1.0f);
    canvasObj.AddComponent<engine::RectTransform>();
    s.canvas = &canvasObj;

    // Everything the player reads or taps keeps clear of notches and rounded corners; the
    // fade covers the whole screen.
    GameObject& safe = UiObject(scene, "SafeArea", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    safe.AddComponent<SafeArea>();
    BuildHeader(scene, art, safe, s);
    BuildStatus(scene, art, safe, s);
    BuildBossBar(scene, art, safe, s);
    BuildLog(scene, art, safe, s);
    // Notices stack up from the field's upper left.
    s.notices =
        &UiObject(scene, "Notices", safe, {0, 0}, {0, 0}, {73, kGroundLine + 110}, {130, 16});
    // Stretched over the whole safe area, so that the centre anchor of the number template falls
    // in the middle of the screen.
    s.dmgNums = &UiObject(scene, "DmgNums", safe, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    s.menuLayer = &UiObject(scene, "Menus", safe, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    BuildMessageBox(scene, art, safe, s);
    // Created after the safe area and directly under the canvas, so it is drawn over everything
    // else, margins included.
    GameObject& fadeObj = UiObject(scene, "fadeImg", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& fade = fadeObj.AddComponent<engine::Image>();
    // With zero alpha and no raycasts, the fade neither shows nor blocks touches until its colour
    // is changed.
    fade.color = engine::Color{0, 0, 0, 0};
    fade.raycastTarget = false;
    s.fade = &fade;
    return s;
}

}  // namespace delve::field
