/*
 * Turns the game's running statistics into display strings and shows them as a page of label and
 * value rows. StatsValues returns its strings in label order, BuildStatsPnl collects one value
 * text per label in that same order, and refresh pairs the two by index. A new figure therefore
 * needs its label and its value at the same position in both lists. Show refreshes once before the
 * page appears, and Update keeps refreshing while it is open.
 */
#include "ui/stats/StatsPnl.hpp"

#include <cmath>
#include <cstdio>

#include "core/StatsMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/DeathNotice.hpp"
#include "ui/LangLabel.hpp"
#include "ui/ScreenLayout.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

using engine::GameObject;
using engine::TextAnchor;

constexpr float kMargin = 6.0f;
constexpr float kStatsRowHeight = 15.0f;

// Hours, minutes and seconds, the hours as many as there are: "12:05:09".
std::string Clock(double seconds) {
    // Fractions are dropped and negative times count as 0: 43509.8 becomes 43509, which prints as
    // "12:05:09".
    const auto total = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    char buf[40];
    // The minutes work from left to right: 43509 / 60 is 725, and 725 % 60 leaves 5. Hours are not
    // wrapped at 24, so 100 hours print as "100:00:00".
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

}  // namespace

std::vector<std::string> StatsValues(const DataStats& s, const DeathCause* cause) {
    // Three outcomes: "-" when there is no cause, "?" with the count when CauseText has no words
    // for it, and otherwise the words with the count, such as "Slime × 3".
    std::string causeText = "-";
    if (cause != nullptr) {
        causeText = CauseText(cause->cause);
        if (causeText.empty()) causeText = "?";
        causeText += " × " + FormatN0(cause->count);
    }
    return {Clock(s.playSeconds),
            FormatN0(s.floorsDescended),
            FormatText(getLang("UI_BasementFloor"), s.deepestFloor),
            FormatN0(s.deaths),
            causeText,
            FormatN0(s.enemiesDefeated),
            FormatN0(s.bossesDefeated),
            "<sprite=12>" + FormatN0(s.coinsEarned),
            "<sprite=12>" + FormatN0(s.coinsSpent),
            "<sprite=13>" + FormatN0(s.stonesEarned),
            "<sprite=13>" + FormatN0(s.stonesSpent),
            FormatN0(s.itemsFound),
            FormatN0(s.itemsCrafted),
            FormatN0(s.itemsBought)};
}

void StatsPnl::Show() {
    refresh();
    gameObject().SetActive(true);
}

void StatsPnl::Hide() {
    gameObject().SetActive(false);
}

bool StatsPnl::IsActive() const {
    // Asks about the whole hierarchy, so the page counts as closed while a parent is hidden, even
    // if its own flag is still on.
    return gameObject().activeInHierarchy();
}

void StatsPnl::Update() {
    refresh();
}

void StatsPnl::refresh() {
    const StatsMgr* stats = StatsMgr::Inst();
    // Without a statistics manager the rows keep the text they had.
    if (stats == nullptr) return;
    const std::vector<std::string> values = StatsValues(stats->data, stats->commonCause());
    // Stops at the shorter list, so a row without a value is left alone and a value without a row
    // is dropped.
    for (std::size_t i = 0; i < valueTexts.size() && i < values.size(); ++i)
        SetLabel(valueTexts[i], values[i]);
}

StatsPnl& BuildStatsPnl(engine::Scene& scene, const kit::Art& art, GameObject& dialogs) {
    GameObject& root = kit::Fill(scene, "statsPnl", dialogs);
    kit::Backdrop(scene, "Backdrop", root);
    // Leaves 4 units free at both ends of the page area: for a page from 100 to 400 the frame
    // starts at 104, is 292 high and ends at 396.
    const float bottom = layout::kPageBottom + 4.0f;
    const float height = layout::kPageTop - layout::kPageBottom - 8.0f;
    GameObject& frame = kit::Node(scene, "Frame", root, {0, 0}, {1, 0}, {0, bottom},
                                  {-2.0f * kMargin, height}, {0.5f, 0});
    kit::Skin(frame, art, "panel");

    GameObject& title = kit::Node(scene, "Title", frame, {0, 1}, {1, 1}, {0, -4},
                                  {-12, kit::kTouchHeight}, {0.5f, 1});
    engine::Text& heading = kit::Caption(scene, "TitleText", title, 12, TextAnchor::middleLeft,
                                         {4, kit::kTouchHeight, 0, 0});
    heading.gameObject().AddComponent<LangLabel>("UI_Stats");
    auto& pnl = root.AddComponent<StatsPnl>();
    engine::Button& close = kit::PressButton(scene, art, "closeBtn", title, "close");
    kit::Place(close.gameObject(), {1, 0.5f}, {1, 0.5f}, {-kit::kTouchHeight / 2.0f, 0},
               {kit::kTouchHeight, kit::kTouchHeight});
    // The reference stays good because the page component sits on the root that also holds this
    // button.
    close.onClick.AddListener([&pnl] { pnl.Hide(); });

    GameObject& area = kit::Fill(scene, "ListArea", frame, {10, 10, kit::kTouchHeight + 6, 8});
    GameObject& list = kit::ScrollList(scene, "List", area, {}, 1.0f);
    // The label array sets the number of rows, so valueTexts ends up with one text per label.
    for (std::size_t i = 0; i < kStatsLabels.size(); ++i) {
        GameObject& row = scene.CreateObject("statRow" + std::to_string(i), &list);
        kit::Place(row, {0, 1}, {1, 1}, {0, 0}, {0, kStatsRowHeight});
        row.AddComponent<engine::LayoutElement>().setPreferredHeight(kStatsRowHeight);
        engine::Text& label = kit::Caption(scene, "Label", row, 10, TextAnchor::middleLeft);
        label.color = kit::kDimColor;
        label.gameObject().AddComponent<LangLabel>(kStatsLabels[i]);
        // The left inset of 110 keeps the value out of the part of the row where the label starts.
        engine::Text& value =
            kit::Caption(scene, "Value", row, 10, TextAnchor::middleRight, {110, 0, 0, 0});
        value.color = kit::kTextColor;
        pnl.valueTexts.emplace_back(&value);
    }
    root.SetActive(false);
    return pnl;
}

engine::Button& BuildStatsBtn(engine::Scene& scene, const kit::Art& art, GameObject& parent,
                              StatsPnl& pnl) {
    engine::Button& button = kit::TextButton(scene, art, "statsBtn", parent, "", 10);
    kit::Place(button.gameObject(), {1, 0.5f}, {1, 0.5f}, {-2, 0}, {84, 22}, {1, 0.5f});
    // The button is made with an empty caption, and the LangLabel on its "Text" child supplies the
    // wording. The lookup depends on that child's name.
    button.gameObject().FindChild("Text")->AddComponent<LangLabel>("UI_Stats");
    // `pnl` is captured by reference, so the page has to outlive this button.
    button.onClick.AddListener([&pnl] { pnl.Show(); });
    return button;
}

}  // namespace delve
