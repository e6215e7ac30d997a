/*
 * Checks that the main screen can be used with a finger at three upright screen shapes. The
 * fixture loads the shipped content, sets the headless screen to the shape under test and fills
 * the bag. The test then walks from view to view with taps; at each stop the controls a tap would
 * reach are gathered with their visible parts, then compared with the screen's sides and pairwise
 * with one another. The taps form one route, so a view depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Platform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiSnapshot.hpp"
#include "engine/ui/UiSystem.hpp"
#include "support/MainSceneFixture.hpp"
#include "ui/ShopWorld.hpp"

namespace delve::testing {
namespace {

struct Shape {
    const char* name;
    float width, height;
};

// The upright shapes the screen fills without bars: 9:16, 3:4 and 9:21.
const Shape kShapes[] = {{"540x960", 540, 960}, {"600x800", 600, 800}, {"450x1050", 450, 1050}};

// A control a finger can reach, and the part of it that shows (its masks cut it).
struct Control {
    std::string path;
    const engine::GameObject* obj;
    // Used for the height check, since a button half cut off by a mask is still a full-sized
    // button.
    engine::Rect whole;
    engine::Rect shown;
};

// Rectangles that do not meet give size 0: spans 0 to 100 and 150 to 200 give 100 - 150 = -50,
// raised to 0. Without that, two negative sizes would multiply into a positive area and count as
// an overlap.
engine::Rect intersect(engine::Rect a, engine::Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The walk starts at b's parent, so an object is not its own ancestor.
bool isAncestor(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::GameObject* p = b->parent(); p != nullptr; p = p->parent()) {
        if (p == a) return true;
    }
    return false;
}

class MainScreenLayout : public ShopWorld, public ::testing::WithParamInterface<Shape> {
  protected:
    MainScreenLayout() : ShopWorld(ShippedContent()) {
        resize(GetParam());
        // Enough in the bag that every list has entries and the forge has a base.
        items().addItem(3, 5, -1);
        items().addItem(101, 1, 3);
        items().addItem(101, 1, 2);
    }

    void resize(const Shape& s) {
        // Throws std::bad_cast unless the engine runs on the headless platform, whose screen size
        // can be set here.
        auto& device = dynamic_cast<engine::HeadlessPlatform&>(engine().platform());
        device.screen = {s.width, s.height};
        step();
    }

    // Every control on screen that a tap would reach, as the report lists them.
    std::vector<Control> reachable() {
        auto& ui = scene().system<engine::UiSystem>();
        std::vector<Control> out;
        for (const engine::UiEntry& entry : engine::DescribeUi(scene())) {
            const std::string& path = entry.path;
            if (!entry.interactable) continue;
            engine::GameObject* obj = ui.Find(path);
            if (obj == nullptr || obj->GetComponent<engine::Selectable>() == nullptr) continue;
            // Covered controls drop out here, so a page under an open panel does not count as
            // overlapping it.
            if (!ui.CheckTap(path).ok()) continue;
            const engine::Rect whole = obj->GetComponent<engine::RectTransform>()->canvasRect();
            engine::Rect shown = whole;
            // Masks can be nested, so the walk goes up to the root and each one may cut the
            // visible part further.
            for (engine::GameObject* p = obj->parent(); p != nullptr; p = p->parent()) {
                if (p->GetComponent<engine::RectMask>() != nullptr)
                    shown =
                        intersect(shown, p->GetComponent<engine::RectTransform>()->canvasRect());
            }
            out.push_back({path, obj, whole, shown});
        }
        return out;
    }

    // No two reachable controls share more than a sliver, none is shorter than a finger
    // and none leaves the screen.
    void expectTidy(const std::string& view) {
        SCOPED_TRACE(view);
        // Press feedback grows a button for a moment; let it settle.
        step(15);
        const std::vector<Control> controls = reachable();
        // With no controls the loops below would pass without checking anything.
        ASSERT_FALSE(controls.empty()) << engine::DescribeUi(scene()).size();
        const engine::Rect screen = scene()
                                        .system<engine::UiSystem>()
                                        .Find("SafeArea")
                                        ->GetComponent<engine::RectTransform>()
                                        ->canvasRect();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& a = controls[i];
            // The half unit is slack, here and at the sides: a height of 43.5 still passes.
            EXPECT_GE(a.whole.height, 44.0f - 0.5f) << a.path << " is too small to tap";
            EXPECT_GE(a.shown.x, screen.x - 0.5f) << a.path;
            EXPECT_LE(a.shown.x + a.shown.width, screen.x + screen.width + 0.5f) << a.path;
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Control& b = controls[j];
                // A control inside another one naturally shares its area.
                if (isAncestor(a.obj, b.obj) || isAncestor(b.obj, a.obj)) continue;
                const engine::Rect both = intersect(a.shown, b.shown);
                // Measured by area: neighbours 60 tall may share a strip 0.01 wide, 0.6 in all,
                // but not one of 0.02, which makes 1.2.
                EXPECT_LT(both.width * both.height, 1.0f) << a.path << " overlaps " << b.path;
            }
        }
    }
};

TEST_P(MainScreenLayout, NoTwoControlsOverlapOnAnyView) {
    expectTidy("main screen");
    for (const char* page : {"footerBtn1", "footerBtn2", "footerBtn3"}) {
        ASSERT_TRUE(Tap(page));
        expectTidy(page);
    }
    ASSERT_TRUE(Tap("footerBtn1"));
    // Looked up only once the page is open, because opening sorts the inventory and the position
    // found here names the button to tap.
    const auto usable =
        std::ranges::find_if(items().itemList, [](const ItemPtr& e) { return e->MenuType == 1; });
    ASSERT_NE(usable, items().itemList.end());
    ASSERT_TRUE(Tap("itemPnl/itemBtn" + std::to_string(usable - items().itemList.begin())));
    expectTidy("item actions");
    ASSERT_TRUE(Tap("itemActionPnl/scBtn"));
    expectTidy("slot chooser");
    ASSERT_TRUE(Tap("footerBtn2"));
    ASSERT_TRUE(Tap("storePnl/itemBtn0"));
    expectTidy("store actions");
    ASSERT_TRUE(Tap("storeActionPnl/closeBtn"));
    ASSERT_TRUE(Tap("footerBtn3"));
    ASSERT_TRUE(Tap("baseBtn"));
    expectTidy("forge choice list");
    ASSERT_TRUE(Tap("craftMatPnl/closeBtn"));
    ASSERT_TRUE(Tap("footerBtn0"));
    ASSERT_TRUE(Tap("scBtn4"));
    expectTidy("shortcut choice list");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainScreenLayout, ::testing::ValuesIn(kShapes),
                         [](const auto& shape) {
                             // "540x960" becomes "540_960"; position 3 is the x only as long as
                             // the width has three digits.
                             return std::string(shape.param.name).replace(3, 1, "_");
                         });

}  // namespace
}  // namespace delve::testing
