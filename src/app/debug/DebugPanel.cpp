#include "app/debug/DebugPanel.hpp"

#include <algorithm>
#include <limits>

#include "app/debug/DebugCommands.hpp"
#include "app/debug/DebugMgr.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "lang/UtilityMgr.hpp"

namespace delve {
namespace {

using engine::GameObject;

// Above the screen and its panels, below the store's dialog and the ads.
constexpr int kDebugCanvasOrder = 80;
constexpr float kRowTop = -36.0f;
constexpr float kRowStep = 28.0f;
constexpr engine::Color kSheet{0.12f, 0.13f, 0.16f, 0.96f};
constexpr engine::Color kInk{0.9f, 0.95f, 0.9f, 1.0f};

GameObject& SmallButton(engine::Scene& scene, const field::Art& art, const std::string& name,
                        GameObject& parent, const std::string& label, engine::Vec2 anchor,
                        engine::Vec2 pos, engine::Vec2 size, std::function<void()> onTap) {
    engine::Button& btn = engine::CreateButton(scene, name, parent, label);
    field::Rect(btn.gameObject(), anchor, anchor, pos, size);
    field::Picture(btn.gameObject(), art, "button");
    if (GameObject* text = btn.gameObject().FindChild("Text")) {
        if (auto* t = text->GetComponent<engine::Text>()) {
            t->fontSize = 9;
            t->color = engine::Color{0.1f, 0.08f, 0.06f, 1.0f};
        }
    }
    btn.onClick.AddListener(std::move(onTap));
    return btn.gameObject();
}

}  // namespace

void DebugPanel::RunCommand(std::string_view command) {
    DebugMgr* mgr = mgr_.get();
    if (mgr == nullptr) return;
    const auto arg = args.find(command);
    const std::string text = arg != args.end() ? std::to_string(arg->second) : "";
    std::string error;
    if (!mgr->Run(command, arg != args.end() ? std::optional<std::string_view>(text) : std::nullopt,
                  error))
        engine().log().Error("[DebugMgr] " + error);
}

void DebugPanel::Step(std::string_view command, std::string_view step) {
    const auto arg = args.find(command);
    if (arg == args.end()) return;
    constexpr long long kMax = std::numeric_limits<int>::max();
    long long v = arg->second;
    if (step == "div") v /= 10;
    if (step == "dec") v -= 1;
    if (step == "inc") v += 1;
    if (step == "mul") v = v == 0 ? 10 : v * 10;
    arg->second = static_cast<int>(std::clamp(v, -kMax, kMax));
    const auto text = argTexts.find(command);
    if (text != argTexts.end()) {
        if (engine::Text* t = text->second.get()) t->text = std::to_string(arg->second);
    }
}

DebugPanel& BuildDebugPanel(engine::Scene& scene, const field::Art& art, DebugMgr& mgr) {
    GameObject& canvasObj = scene.CreateObject("DebugCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {320.0f, 480.0f};
    canvas.matchWidthOrHeight = 1.0f;
    canvas.sortingOrder = kDebugCanvasOrder;
    canvasObj.AddComponent<engine::RectTransform>();

    GameObject& pnl = field::UiObject(scene, "debugPnl", canvasObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    field::Rect(pnl, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {308, 464});
    pnl.AddComponent<engine::Image>().color = kSheet;
    auto& panel = pnl.AddComponent<DebugPanel>();
    panel.mgr_ = &mgr;

    engine::Text& heading =
        field::Label(scene, "debugLabel", pnl, {0, 1}, {70, -16}, {130, 18}, 12);
    heading.text = getLang("DEBUG_Label");
    heading.color = kInk;
    SmallButton(scene, art, "debugCloseBtn", pnl, "×", {1, 1}, {-18, -16}, {24, 22},
                [&mgr] { mgr.HidePanel(); });

    float y = kRowTop;
    for (const DebugCommand& c : kDebugCommands) {
        const std::string name(c.name);
        SmallButton(scene, art, name, pnl, name, {0, 1}, {84, y}, {156, 24},
                    [&panel, name] { panel.RunCommand(name); });
        if (c.takesNumber) {
            panel.args[name] = c.panelArg;
            GameObject& argField =
                field::UiObject(scene, name + "Arg", pnl, {1, 1}, {1, 1}, {-72, y}, {136, 24});
            const std::pair<const char*, const char*> steps[] = {
                {"div", "÷10"}, {"dec", "−1"}, {"inc", "+1"}, {"mul", "×10"}};
            const float xs[] = {-54, -32, 32, 54};
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string step = steps[i].first;
                SmallButton(scene, art, step, argField, steps[i].second, {0.5f, 0.5f}, {xs[i], 0},
                            {22, 22}, [&panel, name, step] { panel.Step(name, step); });
            }
            engine::Text& value = field::Label(scene, "argText", argField, {0.5f, 0.5f}, {0, 0},
                                               {40, 22}, 10, engine::TextAnchor::middleCenter);
            value.text = std::to_string(c.panelArg);
            value.color = kInk;
            panel.argTexts[name] = &value;
        }
        y -= kRowStep;
    }
    return panel;
}

}  // namespace delve
