/*
 * Drives the UI with simulated presses, moves, releases and wheel turns, and checks which control
 * answers. A test builds its controls under the fixture's canvas, turns canvas points into screen
 * points with screenAt, feeds those to ui() and lets step() run a frame before it reads the
 * outcome. Clicks on buttons made through the button helper gather in one list that is not emptied
 * within a test, so later expectations include the earlier taps. SliderTest uses no pointer and
 * sets values directly.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "ui_engine/UiFixture.hpp"

namespace {

using engine::Button;
using engine::RectTransform;
using engine::Vec2;

class PointerTest : public delve::testing::UiFixture {
  protected:
    // A button of `size` centred at `at` (canvas units) that notes its clicks.
    Button& button(const std::string& name, engine::GameObject& parent, Vec2 size = {100, 40},
                   Vec2 at = {0, 0}) {
        Button& b = engine::CreateButton(scene(), name, parent, name);
        auto& rt = *b.gameObject().GetComponent<RectTransform>();
        engine::CenterWithSize(rt, size);
        rt.setAnchoredPosition(at);
        // The listener keeps its own copy of the name, because the reference parameter may be gone
        // by the time a click arrives.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Presses and releases at one point, so the press cannot slide off its target on the way. The
    // frame is run here, which lets callers compare results right after a tap.
    void tap(Vec2 canvasPoint) {
        ui().PointerDown(screenAt(canvasPoint));
        ui().PointerUp(screenAt(canvasPoint));
        step();
    }

    std::vector<std::string> clicks;
};

// Both buttons have the same size and place, so only sibling order decides: the one made later
// lies on top.
TEST_F(PointerTest, TheTopmostTargetGetsTheTap) {
    button("below", canvas());
    button("above", canvas());
    tap({0, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above"}));

    // A graphic that is no raycast target lets the tap through.
    engine::CreateImage(scene(), "glass", canvas()).raycastTarget = false;
    tap({0, 0});
    // A hidden object catches nothing; an uncovered spot hits nothing.
    scene().FindObject("above")->SetActive(false);
    tap({0, 0});
    // The buttons reach 50 units sideways and 20 up or down from the centre, so this point is
    // outside them and adds no entry.
    tap({120, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "above", "below"}));
}

// Click finds a button by name, but the topmost target at that spot receives the click. The first
// call asks for "back" and "front" hears it, yet the result is true: it tells that the name was
// found, not that this button was clicked.
TEST_F(PointerTest, ClickByNameAndLaterCanvasOnTop) {
    auto& overlay = engine::CreateCanvas(scene(), "Overlay");
    overlay.GetComponent<engine::Canvas>()->setSortingOrder(1);
    button("back", canvas());
    button("front", overlay);
    // The overlay was made later but the first canvas could also be raised above it.
    EXPECT_TRUE(ui().Click("back"));
    step();
    // Order 2 beats the overlay's 1, so the same call now reaches "back" itself.
    canvas().GetComponent<engine::Canvas>()->setSortingOrder(2);
    EXPECT_TRUE(ui().Click("back"));
    step();
    EXPECT_FALSE(ui().Click("nothing of that name"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

// The list of top canvases is kept between frames, so it must follow every switch, move
// and order change of a canvas.
TEST_F(PointerTest, TopCanvasesFollowSwitchesNestingAndOrder) {
    auto& overlay = engine::CreateCanvas(scene(), "Overlay");
    engine::Canvas* main = canvas().GetComponent<engine::Canvas>();
    engine::Canvas* over = overlay.GetComponent<engine::Canvas>();
    using Roots = std::vector<engine::Canvas*>;
    // The list runs from the bottom canvas to the top one.
    EXPECT_EQ(ui().roots(), (Roots{main, over}));
    overlay.SetActive(false);
    EXPECT_EQ(ui().roots(), (Roots{main}));
    overlay.SetActive(true);
    over->setEnabled(false);
    EXPECT_EQ(ui().roots(), (Roots{main}));
    over->setEnabled(true);
    // A canvas placed under another canvas is no longer a root, and it becomes one again once it
    // has no parent.
    overlay.SetParent(&canvas());
    EXPECT_EQ(ui().roots(), (Roots{main}));
    overlay.SetParent(nullptr);
    // An order of -1 puts this canvas beneath the main one, so it moves to the front of the list.
    over->setSortingOrder(-1);
    EXPECT_EQ(ui().roots(), (Roots{over, main}));
    // No step follows, so a destroyed canvas has to leave the list at once and not at the next
    // frame.
    scene().Destroy(overlay);
    EXPECT_EQ(ui().roots(), (Roots{main}));
}

TEST_F(PointerTest, CanvasGroupsBlockOrPassTouches) {
    button("game", canvas());
    // A full-screen message box over the game.
    auto& box = engine::CreateImage(scene(), "msgPnl", canvas(), {0, 0, 0, 0.5f});
    // The group sits on the box but also governs the button inside it, which is why "ok" reacts to
    // switches it does not hold itself.
    auto& group = box.gameObject().AddComponent<engine::CanvasGroup>();
    // "ok" covers y from -110 to -90 and "game" covers -20 to 20, so each tapped point has just
    // one of the buttons under it.
    Button& ok = button("ok", box.gameObject(), {40, 20}, {0, -100});

    tap({0, 0});  // blocked by the box
    tap({0, -100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));

    // Not interactable: the box still swallows taps but its button does not react.
    group.interactable = false;
    EXPECT_FALSE(ok.IsInteractable());
    tap({0, -100});
    tap({0, 0});
    EXPECT_EQ(clicks.size(), 1U);

    // Not blocking: taps fall through to the game below.
    group.blocksRaycasts = false;
    tap({0, 0});
    // This tap adds nothing: "ok" is still not interactable and "game" does not reach down here.
    tap({0, -100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "game"}));
}

TEST_F(PointerTest, PressReleaseAndExitReachTheButton) {
    Button& b = button("b", canvas());
    std::vector<std::string> events;
    b.onPointerDown.AddListener([&](const auto&) { events.push_back("down"); });
    b.onPointerUp.AddListener([&](const auto&) { events.push_back("up"); });
    b.onPointerExit.AddListener([&](const auto&) { events.push_back("exit"); });

    // Sliding off before letting go: exit, up, and no click.
    ui().PointerDown(screenAt({0, 0}));
    // The button ends 20 units above its centre, so this move leaves it and the exit is reported
    // before the release.
    ui().PointerMove(screenAt({0, 100}));
    ui().PointerUp(screenAt({0, 100}));
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "up"}));
    EXPECT_TRUE(clicks.empty());

    // Disabled buttons still report the pointer but do not click.
    b.interactable = false;
    events.clear();
    tap({0, 0});
    // Here the release happens on the button, so "up" comes first and the exit follows as the
    // touch ends.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "exit"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, DraggingAListTakesThePressFromItsButton) {
    auto& view = engine::CreateImage(scene(), "view", canvas(), {1, 1, 1, 0.1f});
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    auto& content = engine::CreateUIObject(scene(), "content", view.gameObject());
    auto& crt = *content.GetComponent<RectTransform>();
    // Anchors and pivot at the top hang the content from the view's upper edge, so its anchored y
    // is 0 at the start of the list and grows as the content scrolls up.
    crt.setAnchors({0, 1}, {1, 1});
    crt.setPivot({0.5f, 1});
    crt.setSizeDelta({0, 1000});
    crt.setAnchoredPosition({0, 0});
    scroll.content = &crt;
    button("row", content, {100, 40}, {0, -200});
    // The canvas's top edge is at y 240, measured from its centre, so the press lands at y 40.
    const float rowY = 240 - 200;

    ui().PointerDown(screenAt({0, rowY}));
    ui().PointerMove(screenAt({0, rowY + 30}));
    ui().PointerUp(screenAt({0, rowY + 30}));
    step();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(crt.anchoredPosition().y, 30);

    // A negative wheel step moves the content further up, on top of the 30 units already dragged.
    ui().Scroll(screenAt({0, 0}), {0, -2});
    step();
    EXPECT_FLOAT_EQ(crt.anchoredPosition().y, 30 + 2 * scroll.scrollSensitivity);
}

// The expected value is what is left after clamping to min..max and, with whole set, rounding to
// the nearest integer: in 1..101, 500 gives 101, 6.4 gives 6 and 6.6 gives 7.
struct SliderCase {
    float min;
    float max;
    bool whole;
    float set;
    float expected;
    // GoogleTest finds this by argument-dependent lookup and uses it to show the case in failure
    // messages.
    friend void PrintTo(const SliderCase& c, std::ostream* os) {
        *os << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set;
    }
};

// The UI fixture is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SliderTest : public delve::testing::UiFixture,
                   public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTest, StaysInRangeAndWhole) {
    const SliderCase c = GetParam();
    auto& s = engine::CreateUIObject(scene(), "slider", canvas()).AddComponent<engine::Slider>();
    s.setMaxValue(c.max);
    s.setMinValue(c.min);
    s.setWholeNumbers(c.whole);
    std::vector<float> heard;
    // Listening starts after the range is set, so changes made by those setters are not counted.
    s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected);
    // Listeners hear only real changes.
    s.setValue(c.set);
    // Not exactly one call, because the clamped value may be the one the slider already holds.
    EXPECT_LE(heard.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SliderTest,
    ::testing::Values(SliderCase{1, 101, true, 0, 1}, SliderCase{1, 101, true, 500, 101},
                      SliderCase{1, 101, true, 6.4f, 6}, SliderCase{1, 101, true, 6.6f, 7},
                      SliderCase{0, 1, false, 0.25f, 0.25f}, SliderCase{0, 1, false, -3, 0}));

TEST_F(PointerTest, SliderFollowsTheFingerAndReportsTheRelease) {
    auto& bg = engine::CreateImage(scene(), "slider", canvas());
    engine::CenterWithSize(*bg.gameObject().GetComponent<RectTransform>(), {200, 20});
    auto& s = bg.gameObject().AddComponent<engine::Slider>();
    s.setMaxValue(11);
    s.setMinValue(1);
    s.setWholeNumbers(true);
    int releases = 0;
    s.onPointerUp.AddListener([&](const auto&) { ++releases; });

    ui().PointerDown(screenAt({-100, 0}));
    ui().PointerMove(screenAt({0, 0}));
    step();
    // The 200-unit track maps evenly onto 1..11, so its middle gives 1 + 0.5 * 10 = 6.
    EXPECT_FLOAT_EQ(s.value(), 6);
    EXPECT_EQ(releases, 0);
    // Past the end it stays at the maximum.
    ui().PointerMove(screenAt({300, 0}));
    ui().PointerUp(screenAt({300, 0}));
    step();
    EXPECT_FLOAT_EQ(s.value(), 11);
    EXPECT_EQ(releases, 1);
}

TEST_F(PointerTest, ToggleFlipsOnTapAndShowsItsMark) {
    auto& bg = engine::CreateImage(scene(), "tgl", canvas());
    engine::CenterWithSize(*bg.gameObject().GetComponent<RectTransform>(), {40, 40});
    auto& mark = engine::CreateImage(scene(), "mark", bg.gameObject());
    auto& t = bg.gameObject().AddComponent<engine::Toggle>();
    t.graphic = &mark;
    std::vector<bool> heard;
    t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    tap({0, 0});
    // The toggle starts switched on, so the first tap turns it off and hides the mark with it.
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(mark.enabled());
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    // Only the tap is heard. The silent setter updates the mark without calling the listeners.
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

}  // namespace
