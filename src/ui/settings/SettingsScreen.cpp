/*
 * Builds the settings page as a scrolling column of rows, from the restart floor down to the ring
 * collection. BuildSettingsPnl gets a hidden page from BuildPage, adds SettingsPnl to it and lets
 * the helpers append the rows, storing labels and controls in the panel's fields. The page stays
 * inactive meanwhile, so the Awake of SettingsPnl and of FloorSlider runs at the first opening,
 * after those fields are set. Captions stored in the panel are left empty for SettingsPnl::Awake
 * to fill; the switches' captions carry a LangLabel with their own key.
 */
#include "ui/settings/SettingsScreen.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "ui/LangLabel.hpp"
#include "ui/menu/MenuMgr.hpp"
#include "ui/settings/FloorSlider.hpp"
#include "ui/settings/SettingsPnl.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::TextAnchor;

constexpr float kHeadHeight = 20.0f;
constexpr float kRowHeight = kit::kTouchHeight;
// The share of a row's width its control takes, right of the text.
constexpr float kControlShare = 0.42f;
// The highest slider value: floor 1001, the deepest best floor there is.
constexpr float kMaxSliderValue = 101.0f;
constexpr int kRingsPerLine = 10;

// Appends a row at the end of the list, so the order of calls is the order on the page. Preferred
// and minimum height are the same, which keeps the list's layout from squeezing the row.
GameObject& Row(engine::Scene& scene, const std::string& name, GameObject& list, float height) {
    GameObject& row = scene.CreateObject(name, &list);
    kit::Place(row, {0, 1}, {1, 1}, {0, 0}, {0, height});
    auto& size = row.AddComponent<engine::LayoutElement>();
    size.setPreferredHeight(height);
    size.setMinHeight(height);
    return row;
}

engine::Text& Label(engine::Scene& scene, const std::string& name, GameObject& parent,
                    float fontSize, TextAnchor align, engine::Padding inset = {}) {
    engine::Text& text = kit::Caption(scene, name, parent, fontSize, align, inset);
    text.wrap = true;
    return text;
}

// The left part of a row: its title over its description, or the description alone.
struct RowText {
    engine::Text* label = nullptr;
    engine::Text* des = nullptr;
};
// The text area is the left 58 % of the row less 2 at each side: 4 off the width, and 2 in from
// the left-hand pivot. The description starts 17 down, under the label that starts at 3; alone it
// is centred in height. Without a label `out.label` stays null, so such callers may use `des`
// only.
RowText TextPart(engine::Scene& scene, GameObject& row, const std::string& prefix, bool withLabel) {
    GameObject& area = kit::Node(scene, prefix + "Text", row, {0, 0}, {1.0f - kControlShare, 1},
                                 {2, 0}, {-4, 0}, {0, 0.5f});
    RowText out;
    if (withLabel) {
        out.label = &Label(scene, prefix + "Label", area, 10, TextAnchor::upperLeft, {0, 0, 3, 0});
        out.des = &Label(scene, prefix + "Des", area, 7, TextAnchor::upperLeft, {0, 0, 17, 0});
    } else {
        out.des = &Label(scene, prefix + "Des", area, 7, TextAnchor::middleLeft);
    }
    out.des->color = kit::kDimColor;
    return out;
}

// The right part of a row.
GameObject& ControlPart(engine::Scene& scene, GameObject& row, const std::string& name) {
    return kit::Node(scene, name, row, {1.0f - kControlShare, 0}, {1, 1}, {0, 0}, {-2, 0});
}

FloorSlider& BuildFloorSlider(engine::Scene& scene, const kit::Art& art, GameObject& list,
                              SettingsPnl& pnl) {
    // A head line with the title, the description and the chosen floor; the control under it.
    GameObject& head = Row(scene, "restartHead", list, kHeadHeight);
    pnl.restartLabel =
        &kit::Caption(scene, "restartLabel", head, 10, TextAnchor::middleLeft, {2, 0, 0, 0});
    // Shares the line with two other texts: 76 on the left is kept for the title, 58 on the right
    // for the floor.
    pnl.restartDes = &Label(scene, "restartDes", head, 7, TextAnchor::middleLeft, {76, 58, 0, 0});
    pnl.restartDes->color = kit::kDimColor;
    engine::Text& floorText =
        kit::Caption(scene, "restartFloorText", head, 14, TextAnchor::middleRight, {0, 4, 0, 0});

    GameObject& row = Row(scene, "restartRow", list, kRowHeight);
    engine::Button& left = kit::PressButton(scene, art, "LBtn", row, "arrow_left");
    kit::Place(left.gameObject(), {0, 0.5f}, {0, 0.5f}, {kRowHeight / 2.0f, 0},
               {kRowHeight, kRowHeight});
    engine::Button& right = kit::PressButton(scene, art, "RBtn", row, "arrow_right");
    kit::Place(right.gameObject(), {1, 0.5f}, {1, 0.5f}, {-kRowHeight / 2.0f, 0},
               {kRowHeight, kRowHeight});

    // The slider takes the touches across the row between the buttons; its bar is thin.
    GameObject& track =
        kit::Node(scene, "floorSlider", row, {0, 0}, {1, 1}, {0, 0}, {-2 * (kRowHeight + 10), 0});
    // Fully transparent, yet this is the surface that receives the touches; bar, fill and knob are
    // taken out of touch tests. The track is 2 · (kRowHeight + 10) narrower than the row, which
    // leaves 10 between it and each button.
    track.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
    auto& slider = track.AddComponent<engine::Slider>();
    GameObject& bar = kit::Node(scene, "Bar", track, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 8});
    kit::Skin(bar, art, "bar_back").raycastTarget = false;
    GameObject& fill = kit::Fill(scene, "Fill", kit::Fill(scene, "FillArea", bar, {2, 2, 2, 2}));
    kit::Skin(fill, art, "bar_exp").raycastTarget = false;
    // The knob's area fills the track, not the 8-high bar, so its height follows the row:
    // kRowHeight less 20.
    GameObject& handle = kit::Node(scene, "Handle", kit::Fill(scene, "HandleArea", track), {0, 0},
                                   {0, 1}, {0, 0}, {22, -20});
    kit::Skin(handle, art, "slider_knob").raycastTarget = false;
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.handleRect = handle.GetComponent<engine::RectTransform>();
    slider.setWholeNumbers(true);
    slider.setMinValue(1);
    slider.setMaxValue(kMaxSliderValue);
    // Set after the range, and silently: FloorSlider::Awake later reads the value for the label,
    // whether it is still 1 or has been set since.
    slider.SetValueWithoutNotify(1);

    auto& ctrl = track.AddComponent<FloorSlider>();
    ctrl.slider = &slider;
    ctrl.restartFloorText = &floorText;
    ctrl.LBtn = &left;
    ctrl.RBtn = &right;
    return ctrl;
}

// The button is stretched over the control part after it is made. Its caption starts empty and has
// no LangLabel; the caller takes the "Text" child for the panel.
engine::Button& RowButton(engine::Scene& scene, const kit::Art& art, GameObject& row,
                          const std::string& name, const std::string& sprite) {
    GameObject& area = ControlPart(scene, row, name + "Area");
    engine::Button& b = kit::TextButton(scene, art, name, area, "", 10, sprite);
    kit::Place(b.gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    return b;
}

engine::Toggle& Switch(engine::Scene& scene, const kit::Art& art, GameObject& parent,
                       const std::string& name, const std::string& captionKey) {
    GameObject& obj = scene.CreateObject(name, &parent);
    kit::Place(obj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Weight 1 on both switches halves the width of the group they stand in.
    obj.AddComponent<engine::LayoutElement>().setFlexibleWidth(1);
    kit::Skin(obj, art, "slot");
    auto& toggle = obj.AddComponent<engine::Toggle>();
    GameObject& off =
        kit::Node(scene, "Off", obj, {0.5f, 1}, {0.5f, 1}, {0, -5}, {34, 17}, {0.5f, 1});
    kit::Skin(off, art, "toggle_off").raycastTarget = false;
    // The on picture lies over the off one and is the toggle's graphic, so turning the switch on
    // covers the off picture and turning it off uncovers it.
    auto& on = kit::Skin(kit::Fill(scene, "On", off), art, "toggle_on");
    on.raycastTarget = false;
    toggle.graphic = &on;
    kit::Caption(scene, "Caption", obj, 7, TextAnchor::lowerCenter, {1, 1, 0, 4})
        .gameObject()
        .AddComponent<LangLabel>(captionKey);
    return toggle;
}

void BuildCollection(engine::Scene& scene, const kit::Art& art, GameObject& list,
                     SettingsPnl& pnl) {
    GameObject& head = Row(scene, "spAccHead", list, 16);
    pnl.spAccLabel =
        &kit::Caption(scene, "spAccLabel", head, 9, TextAnchor::middleLeft, {2, 0, 0, 0});
    // 20 / 10 gives two lines; a count that is no multiple of 10 would lose its last rings in this
    // division.
    for (int line = 0; line < SettingsPnl::SpAccCount / kRingsPerLine; ++line) {
        GameObject& row = Row(scene, "spAccRow" + std::to_string(line), list, 24);
        auto& cells = row.AddComponent<engine::HorizontalLayoutGroup>();
        cells.setSpacing(2);
        cells.setChildControlWidth(true);
        cells.setChildControlHeight(true);
        for (int k = 0; k < kRingsPerLine; ++k) {
            const int i = line * kRingsPerLine + k;
            // A frame for each ring, so the ones not owned still show their place.
            GameObject& cell = scene.CreateObject("spAccCell" + std::to_string(i), &row);
            kit::Place(cell, {0, 0}, {0, 0}, {0, 0}, {24, 24});
            cell.AddComponent<engine::LayoutElement>().setFlexibleWidth(1);
            kit::Skin(cell, art, "slot").raycastTarget = false;
            GameObject& icon = kit::Fill(scene, "spAccImg" + std::to_string(i), cell, {2, 2, 2, 2});
            auto& img = icon.AddComponent<engine::Image>();
            img.preserveAspect = true;
            img.raycastTarget = false;
            // Starts as not owned; Show sets the real tint.
            img.color = pnl.notOwnedCol;
            pnl.spAccImgList.emplace_back(&img);
        }
    }
}

}  // namespace

SettingsPnl& BuildSettingsPnl(engine::Scene& scene, const kit::Art& art, MenuScreen& screen) {
    GameObject& page = BuildPage(scene, art, *screen.pages, "settingsPnl", "UI_MenuSettings");
    auto& pnl = page.AddComponent<SettingsPnl>();
    GameObject& list = kit::ScrollList(scene, "List", page, {4, 4, kTitleHeight, 2}, 2);
    // The list begins 26 below the page's top, while the title ends at 28; the 2 of top padding
    // makes the first row start just under it.
    list.GetComponent<engine::VerticalLayoutGroup>()->setPadding({0, 0, 2, 4});

    pnl.floorSlider = &BuildFloorSlider(scene, art, list, pnl);

    GameObject& back = Row(scene, "returnRow", list, kRowHeight);
    // In this row and the howTo row the title is on the button itself, so the text part has the
    // description alone.
    pnl.returnDes = TextPart(scene, back, "return", false).des;
    engine::Button& ret = RowButton(scene, art, back, "returnBtn", "button_red");
    pnl.returnBtn = &ret;
    pnl.returnLabel = ret.gameObject().FindChild("Text")->GetComponent<engine::Text>();

    GameObject& sound = Row(scene, "soundRow", list, kRowHeight);
    const RowText soundText = TextPart(scene, sound, "sound", true);
    pnl.soundLabel = soundText.label;
    pnl.soundDes = soundText.des;
    GameObject& switches = ControlPart(scene, sound, "Switches");
    auto& pair = switches.AddComponent<engine::HorizontalLayoutGroup>();
    pair.setSpacing(3);
    pair.setChildControlWidth(true);
    pair.setChildControlHeight(true);
    pnl.soundTgl = &Switch(scene, art, switches, "soundTgl", "UI_SettingSe");
    pnl.bgmTgl = &Switch(scene, art, switches, "bgmTgl", "UI_SettingBgm");

    GameObject& howTo = Row(scene, "howToRow", list, kRowHeight);
    pnl.howToDes = TextPart(scene, howTo, "howTo", false).des;
    engine::Button& how = RowButton(scene, art, howTo, "howToBtn", "button");
    pnl.howToBtn = &how;
    pnl.howToLabel = how.gameObject().FindChild("Text")->GetComponent<engine::Text>();

    BuildCollection(scene, art, list, pnl);
    // From here on MenuMgr can reach the page, now that its fields are filled.
    screen.menu->settingsPnl.set(&pnl);
    return pnl;
}

}  // namespace delve
