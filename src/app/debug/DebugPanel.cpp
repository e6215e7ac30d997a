/*
 * Builds the developer panel from kDebugCommands and turns its button presses into DebugMgr
 * commands. Each row's run button calls RunCommand, which sends the name and, for number commands,
 * the value held in args. The step buttons call Step, which changes that value and its text in
 * argTexts. Both maps are keyed by command name and filled while the rows are built, so a command
 * without an entry is one that takes no number.
 */
#include "app/debug/DebugPanel.hpp"

#include <algorithm>
#include <limits>

#include "app/debug/DebugCommands.hpp"
#include "app/debug/DebugMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/LangLabel.hpp"

namespace delve {
namespace {

using engine::GameObject;

// Above the screen and its panels, below the store's dialog and the ads.
constexpr int kDebugCanvasOrder = 80;
// The heading strip's height; the list starts this far below the panel's top so that the two do
// not overlap.
constexpr float kHeading = 40.0f;
constexpr float kDebugRowHeight = 30.0f;

engine::Button& StepButton(engine::Scene& scene, const kit::Art& art, const std::string& name,
                           GameObject& parent, const std::string& label, float anchorX) {
    engine::Button& btn = kit::TextButton(scene, art, name, parent, label, 8);
    // Both anchors share one x, so the width stays fixed at 24 while the height follows the
    // argument field.
    kit::Place(btn.gameObject(), {anchorX, 0}, {anchorX, 1}, {0, 0}, {24, -2});
    return btn;
}

}  // namespace

void DebugPanel::RunCommand(std::string_view command) {
    DebugMgr* mgr = mgr_.get();
    if (mgr == nullptr) return;
    const auto arg = args.find(command);
    // The text is a named local because the string_view passed to Run refers to it and must stay
    // valid during that call.
    const std::string text = arg != args.end() ? std::to_string(arg->second) : "";
    std::string error;
    // A plain command must get nullopt and not an empty text, since ParseDebugCall refuses any
    // argument for it.
    if (!mgr->Run(command, arg != args.end() ? std::optional<std::string_view>(text) : std::nullopt,
                  error))
        engine().log().Error("[DebugMgr] " + error);
}

void DebugPanel::Step(std::string_view command, std::string_view step) {
    const auto arg = args.find(command);
    if (arg == args.end()) return;
    constexpr long long kMax = std::numeric_limits<int>::max();
    // The wider type leaves room for the step before clamping: 2147483647 times 10 becomes
    // 21474836470 and is then cut back to 2147483647.
    long long v = arg->second;
    // Integer division drops the remainder towards zero: 15 becomes 1, and 5 becomes 0.
    if (step == "div") v /= 10;
    if (step == "dec") v -= 1;
    if (step == "inc") v += 1;
    // Zero times ten would stay zero, so a value divided down to 0 goes to 10 instead.
    if (step == "mul") v = v == 0 ? 10 : v * 10;
    // The limits are symmetric, so the lowest value is -2147483647, one above the smallest int.
    arg->second = static_cast<int>(std::clamp(v, -kMax, kMax));
    const auto text = argTexts.find(command);
    if (text != argTexts.end()) {
        if (engine::Text* t = text->second.get()) t->text = std::to_string(arg->second);
    }
}

DebugPanel& BuildDebugPanel(engine::Scene& scene, const kit::Art& art, DebugMgr& mgr) {
    GameObject& canvasObj = scene.CreateObject("DebugCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.setReferenceResolution({320.0f, 480.0f});
    canvas.setMatchWidthOrHeight(1.0f);
    canvas.setSortingOrder(kDebugCanvasOrder);
    canvasObj.AddComponent<engine::RectTransform>();

    GameObject& pnl = kit::Frame(scene, art, "debugPnl", canvasObj, {4, 4, 4, 4});
    auto& panel = pnl.AddComponent<DebugPanel>();
    // Set before any button can be pressed; RunCommand does nothing while mgr_ is empty.
    panel.mgr_ = &mgr;
    GameObject& heading = kit::Node(scene, "debugHeading", pnl, {0, 1}, {1, 1}, {0, -4},
                                    {-16, kHeading - 8}, {0.5f, 1});
    engine::Text& label =
        kit::Caption(scene, "debugLabel", heading, 13, engine::TextAnchor::middleLeft);
    label.gameObject().AddComponent<LangLabel>("DEBUG_Label");
    engine::Button& close = kit::PressButton(scene, art, "debugCloseBtn", pnl, "close");
    kit::Place(close.gameObject(), {1, 1}, {1, 1}, {-2, -2}, {kit::kTouchHeight, kit::kTouchHeight},
               {1, 1});
    // The listener holds a plain reference, so mgr must live as long as this button can be
    // pressed.
    close.onClick.AddListener([&mgr] { mgr.HidePanel(); });

    GameObject& list = kit::ScrollList(scene, "debugList", pnl, {6, 6, kHeading, 6});
    for (const DebugCommand& c : kDebugCommands) {
        // An owned copy of the name, which the listeners capture by value because they run long
        // after this loop has ended.
        const std::string name(c.name);
        GameObject& row = kit::Node(scene, name + "Row", list, {0, 1}, {1, 1}, {0, 0}, {0, 0});
        row.AddComponent<engine::LayoutElement>().setPreferredHeight(kDebugRowHeight);
        engine::Button& run = kit::TextButton(scene, art, name, row, name, 8);
        kit::Place(run.gameObject(), {0, 0}, {0.52f, 1}, {0, 0}, {-2, -2});
        run.onClick.AddListener([&panel, name] { panel.RunCommand(name); });
        // Plain commands stop here and get no entry in args, which is how RunCommand knows to send
        // no argument.
        if (!c.takesNumber) continue;
        panel.args[name] = c.panelArg;
        GameObject& argField =
            kit::Node(scene, name + "Arg", row, {0.54f, 0}, {1, 1}, {0, 0}, {0, 0});
        // The first text of each pair is both the button's name and the step that Step compares
        // against, so the two places must agree.
        const std::pair<const char*, const char*> steps[] = {
            {"div", "÷10"}, {"dec", "−1"}, {"inc", "+1"}, {"mul", "×10"}};
        // Two buttons stand on each side of the middle, which is left free for the value at 0.5.
        const float xs[] = {0.1f, 0.29f, 0.71f, 0.9f};
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string step = steps[i].first;
            StepButton(scene, art, step, argField, steps[i].second, xs[i])
                .onClick.AddListener([&panel, name, step] { panel.Step(name, step); });
        }
        engine::Text& value = kit::Caption(scene, "argText", argField, 9,
                                           engine::TextAnchor::middleCenter, {0, 0, 0, 0});
        kit::Place(value.gameObject(), {0.5f, 0}, {0.5f, 1}, {0, 0}, {44, 0});
        value.text = std::to_string(c.panelArg);
        // Step finds the text through this entry to redraw the value after a change.
        panel.argTexts[name] = &value;
    }
    return panel;
}

}  // namespace delve
