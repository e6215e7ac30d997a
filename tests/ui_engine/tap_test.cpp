/*
 * Tests how tapping, sliding and describing UI objects by path behave on a small screen that the
 * fixture rebuilds for each test. Button listeners append to a shared click log, so a test can
 * check which button was reached and in what order, as well as the returned result. Refused taps
 * run through a table of cases, each of which spoils the screen in one way and names the fault and
 * message expected. The last tests cover pass-through groups, failure reporting in the fixture,
 * sliders and the list of visible objects.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiSnapshot.hpp"
#include "ui_engine/UiFixture.hpp"

namespace {

using engine::Button;
using engine::GameObject;
using engine::RectTransform;
using engine::TapResult;
using engine::Vec2;
using Fault = TapResult::Fault;

// A small screen: a panel holding a list (under a layout object) with two buttons and a
// close button, a footer button outside it, and a second panel that also has a
// "closeBtn".
class TapTest : public delve::testing::UiFixture {
  protected:
    TapTest() {
        panel = &engine::CreateImage(scene(), "itemPnl", canvas(), {1, 1, 1, 1}).gameObject();
        engine::CenterWithSize(*panel->GetComponent<RectTransform>(), {200, 300});
        GameObject& content = engine::CreateUIObject(scene(), "Content", *panel);
        button("itemBtn0", content, {0, 100});
        button("itemBtn1", content, {0, 50});
        button("closeBtn", *panel, {0, -100});
        button("footerBtn1", canvas(), {0, -200});
        other = &engine::CreateImage(scene(), "storePnl", canvas()).gameObject();
        button("closeBtn", *other, {0, 0});
        // With the store inactive, a plain "closeBtn" starts out with one reachable match, the one
        // in the item panel.
        other->SetActive(false);
        step();
    }

    // The click is logged as the immediate parent's name plus the button's, so a button under
    // Content logs "Content/itemBtn1" whatever path the tap used. That is also how the two buttons
    // named "closeBtn" are told apart. The string is captured by value because it is a local that
    // is gone by the time a click arrives.
    Button& button(const std::string& name, GameObject& parent, Vec2 at) {
        Button& b = engine::CreateButton(scene(), name, parent, "label of " + name);
        auto& rt = *b.gameObject().GetComponent<RectTransform>();
        engine::CenterWithSize(rt, {80, 30});
        rt.setAnchoredPosition(at);
        const std::string where = parent.name + "/" + name;
        b.onClick.AddListener([this, where] { clicks.push_back(where); });
        return b;
    }

    GameObject* panel = nullptr;
    GameObject* other = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(TapTest, PathsNameAnObjectThroughItsAncestors) {
    // Segments match ancestors in order, skipping the unnamed layout object between.
    EXPECT_TRUE(Tap("itemPnl/itemBtn1"));
    EXPECT_TRUE(Tap("itemBtn0"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Content/itemBtn1", "Content/itemBtn0"}));
    // Both names exist in these two lookups: the first fails because the button is not under that
    // panel, the second because the ancestor order is reversed. An empty segment or an empty path
    // counts as missing too.
    EXPECT_EQ(ui().Find("storePnl/itemBtn0"), nullptr);
    EXPECT_EQ(ui().Find("itemBtn0/itemPnl"), nullptr);
    EXPECT_EQ(ui().CheckTap("itemPnl//closeBtn").fault, Fault::missing);
    EXPECT_EQ(ui().CheckTap("").fault, Fault::missing);
}

TEST_F(TapTest, AmongNamesakesTheOneAFingerReachesWins) {
    // The store's close button comes later in drawing order but is the only one showing.
    panel->SetActive(false);
    other->SetActive(true);
    EXPECT_TRUE(Tap("closeBtn"));
    // Both within reach: the first in drawing order.
    panel->SetActive(true);
    // The panel is 300 high and centred, so it spans -150 to 150. At 180 the store spans 160 to
    // 200 and clears it, leaving both close buttons reachable. At -100 it spans -120 to -80 and
    // hides the panel's button, which spans -115 to -85.
    auto& store = *other->GetComponent<RectTransform>();
    engine::CenterWithSize(store, {100, 40});
    store.setAnchoredPosition({0, 180});
    EXPECT_TRUE(Tap("closeBtn"));
    // The store drawn over the inventory's close button: the store's.
    store.setAnchoredPosition({0, -100});
    EXPECT_TRUE(Tap("closeBtn"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"storePnl/closeBtn", "itemPnl/closeBtn",
                                                "storePnl/closeBtn"}));
    // Unlike a tap, FindAll does not choose: the covered button still counts.
    EXPECT_EQ(ui().FindAll("closeBtn").size(), 2U);
}

struct FaultCase {
    // Also becomes the test's name through CaseName, so it must be unique and hold only letters,
    // digits and spaces.
    const char* what;
    // Spoils the screen: the scene and its canvas.
    std::function<void(engine::Scene&, GameObject&)> arrange;
    const char* path;
    Fault fault;
    // A piece of the message that says why.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.what;
}

class TapFaultTest : public TapTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(TapFaultTest, NamesTheTargetAndTheReason) {
    const FaultCase& c = GetParam();
    c.arrange(scene(), canvas());
    // Calls the driver directly, because the fixture's own Tap would report the expected refusal
    // as a test failure.
    const TapResult r = ui().Tap(c.path);
    EXPECT_EQ(r.fault, c.fault) << r.message;
    EXPECT_NE(r.message.find(std::string("\"") + c.path + "\""), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.reason), std::string::npos) << r.message;
    step();
    EXPECT_TRUE(clicks.empty());
}

// The name must exist in the scene, since the result is dereferenced as it comes.
GameObject& Obj(engine::Scene& sc, const char* name) {
    return *sc.FindObject(name);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "no such name"
// becomes "no_such_name".
std::string CaseName(const ::testing::TestParamInfo<FaultCase>& param) {
    std::string n = param.param.what;
    for (char& ch : n) {
        if (ch == ' ') ch = '_';
    }
    return n;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TapFaultTest,
    ::testing::Values(
        FaultCase{"no such name", [](engine::Scene&, GameObject&) {}, "useBtn", Fault::missing,
                  "missing"},
        FaultCase{"inactive parent",
                  [](engine::Scene& sc, GameObject&) { Obj(sc, "itemPnl").SetActive(false); },
                  "itemBtn0", Fault::hidden, "\"itemPnl\" is inactive"},
        FaultCase{"transparent group",
                  [](engine::Scene& sc, GameObject&) {
                      Obj(sc, "itemPnl").AddComponent<engine::CanvasGroup>().alpha = 0;
                  },
                  "itemBtn0", Fault::hidden, "transparent"},
        FaultCase{"scrolled out of view",
                  [](engine::Scene& sc, GameObject&) {
                      // The mask clips children to Content's rectangle, and lowering its top edge
                      // by 120 leaves itemBtn0, the upper button, outside it.
                      GameObject& content = Obj(sc, "Content");
                      content.AddComponent<engine::RectMask>();
                      content.GetComponent<RectTransform>()->setOffsetMax({0, -120});
                  },
                  "itemBtn0", Fault::hidden, "scrolled out of view"},
        FaultCase{
            "off the screen",
            [](engine::Scene& sc, GameObject&) {
                Obj(sc, "footerBtn1").GetComponent<RectTransform>()->setAnchoredPosition({0, -600});
            },
            "footerBtn1", Fault::hidden, "off the screen"},
        FaultCase{"covered by a panel",
                  [](engine::Scene& sc, GameObject& cv) {
                      // Created last under the canvas, so it is drawn over the footer button.
                      // Being half transparent does not stop it from taking the touch.
                      engine::CreateImage(sc, "msgPnl", cv, {0, 0, 0, 0.5f});
                  },
                  "footerBtn1", Fault::covered, "covered by \"msgPnl\""},
        FaultCase{"takes no touches",
                  [](engine::Scene& sc, GameObject&) {
                      // No button lies at the panel's centre to take the touch instead: the
                      // nearest, itemBtn1 at 50 and 30 high, ends at 35.
                      Obj(sc, "itemPnl").GetComponent<engine::Image>()->raycastTarget = false;
                  },
                  "itemPnl", Fault::covered, "nothing at its centre"},
        FaultCase{"button switched off",
                  [](engine::Scene& sc, GameObject&) {
                      Obj(sc, "itemBtn1").GetComponent<Button>()->interactable = false;
                  },
                  "itemBtn1", Fault::inert, "not interactable"},
        FaultCase{"group not interactable",
                  [](engine::Scene& sc, GameObject&) {
                      // The button itself stays interactable; the group on its parent panel is
                      // what switches it off.
                      Obj(sc, "itemPnl").AddComponent<engine::CanvasGroup>().interactable = false;
                  },
                  "closeBtn", Fault::inert, "canvas group"}),
    CaseName);

TEST_F(TapTest, AGroupThatLetsTouchesThroughDoesNotCover) {
    auto& glass = engine::CreateImage(scene(), "glass", canvas(), {1, 1, 1, 0.2f});
    // The image is drawn over the footer button, like the covering panel in the fault cases, but
    // its group lets the touch pass to what lies beneath.
    glass.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    EXPECT_TRUE(Tap("footerBtn1"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/footerBtn1"}));
}

TEST_F(TapTest, FixtureTapFailsTheTestWithTheReason) {
    // The macro demands exactly one non-fatal failure containing this text. The inner check adds a
    // second if Tap returns true, so both the report and the false result are verified.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(Tap("nowhere")), "\"nowhere\" is missing");
}

TEST_F(TapTest, SlideSetsTheValueAndLetsGo) {
    GameObject& obj = engine::CreateImage(scene(), "floorSlider", canvas()).gameObject();
    engine::CenterWithSize(*obj.GetComponent<RectTransform>(), {100, 20});
    obj.GetComponent<RectTransform>()->setAnchoredPosition({0, 200});
    auto& slider = obj.AddComponent<engine::Slider>();
    slider.setMaxValue(10);
    slider.setWholeNumbers(true);
    std::vector<float> released;
    // Reading the value on release shows that each slide ends by letting go and that the value is
    // already set by then. With whole numbers and a maximum of 10, 7.4 arrives as 7 and 99 as 10.
    slider.onPointerUp.AddListener(
        [&](const engine::PointerEventData&) { released.push_back(slider.value()); });
    EXPECT_TRUE(Slide("floorSlider", 7.4f));
    EXPECT_TRUE(Slide("floorSlider", 99));
    EXPECT_EQ(released, (std::vector<float>{7, 10}));
    // The button can be reached but has no slider to move, hence inert and not missing.
    EXPECT_EQ(ui().Slide("itemBtn0", 1).fault, Fault::inert);
}

TEST_F(TapTest, DescribeListsNamedObjectsOnScreenInDrawOrder) {
    GameObject& sw = engine::CreateImage(scene(), "bgmToggle", canvas()).gameObject();
    engine::CenterWithSize(*sw.GetComponent<RectTransform>(), {20, 20});
    sw.AddComponent<engine::Toggle>().SetIsOnWithoutNotify(false);
    scene().FindObject("itemBtn1")->GetComponent<Button>()->interactable = false;
    // A label in the dark is not on screen; a group at alpha 0 hides all it holds.
    engine::CreateText(scene(), "emptyText", *panel, "").raycastTarget = false;
    GameObject& ghost = engine::CreateImage(scene(), "ghostPnl", canvas()).gameObject();
    auto& faded = ghost.AddComponent<engine::CanvasGroup>();
    faded.alpha = 0;
    // Keeps this late-drawn panel from blocking the tap that ends the test; alpha 0 alone is what
    // should keep it out of the list.
    faded.blocksRaycasts = false;
    engine::CreateButton(scene(), "ghostBtn", ghost, "boo");

    std::vector<std::string> paths;
    for (const engine::UiEntry& e : engine::DescribeUi(scene()))
        paths.push_back(e.path);
    // Named layout objects count; the buttons' "Text" labels are parts of their buttons.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"itemPnl", "itemPnl/Content", "itemPnl/Content/itemBtn0",
                                        "itemPnl/Content/itemBtn1", "itemPnl/closeBtn",
                                        "footerBtn1", "bgmToggle"}));
    // Indices follow the path list above: 0 is the panel, 2 and 3 the item buttons, 4 the close
    // button and 6 the toggle.
    const auto entries = engine::DescribeUi(scene());
    EXPECT_EQ(entries[2].text, "label of itemBtn0");
    EXPECT_TRUE(entries[2].interactable);
    EXPECT_FALSE(entries[3].interactable);
    EXPECT_FALSE(entries[0].interactable);
    // An empty optional does not equal false, so this passes only if the toggle reports a state
    // and that state is off. A plain button reports none.
    EXPECT_EQ(entries[6].on, false);
    EXPECT_FALSE(entries[2].on.has_value());
    // Entry 4 is "itemPnl/closeBtn": a described path can be handed straight back to Tap.
    EXPECT_TRUE(Tap(entries[3 + 1].path));
}

}  // namespace
