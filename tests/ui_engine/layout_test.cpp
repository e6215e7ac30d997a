/*
 * Checks that rectangles and layout groups end up where anchors, margins and the screen size put
 * them. Canvas coordinates start in the middle with y pointing up, so the fixture's canvas runs
 * from -135 to 135 and from -240 to 240, and a Rect's x and y are its lower-left corner. Rectangle
 * tests read the result straight after a change, while layout tests need RebuildLayout() or step()
 * before a group has placed its children. Tests of kept results first read or settle the old one,
 * then change a single input, so that a stale value shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "ui_engine/UiFixture.hpp"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Compares side by side so that a failure names the field that is off, and with EXPECT_FLOAT_EQ
// because the sums in the expected values may round differently.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// One screen with the scale and canvas size expected from it. The size is the screen divided by
// the scale: 540 × 960 pixels at 2 pixels a unit give 270 × 480 units.
struct ScalerCase {
    Vec2 screen;
    // 0 fits the width to 320 units, 1 fits the height to 480, and a value between them blends
    // both.
    float match;
    float scale;
    Vec2 size;
    // GoogleTest finds this friend by argument lookup and uses it to describe the case in its
    // output instead of dumping bytes.
    friend void PrintTo(const ScalerCase& c, std::ostream* os) {
        *os << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
};

class ScalerTest : public delve::testing::UiFixture,
                   public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTest, FitsTheReferenceResolution) {
    const ScalerCase c = GetParam();
    // The canvas already exists, made on the fixture's own screen, so this also checks that its
    // scale follows a later change of screen.
    platform().screen = c.screen;
    auto* cv = canvas().GetComponent<engine::Canvas>();
    cv->setMatchWidthOrHeight(c.match);
    EXPECT_FLOAT_EQ(cv->scale(), c.scale);
    EXPECT_FLOAT_EQ(cv->size().x, c.size.x);
    EXPECT_FLOAT_EQ(cv->size().y, c.size.y);
    // The canvas's own rectangle is the whole screen, centred.
    ExpectRect(canvas().GetComponent<RectTransform>()->rect(),
               {-c.size.x / 2, -c.size.y / 2, c.size.x, c.size.y});
}

// In the last case the width asks for 1280 / 320 = 4 and the height for 480 / 480 = 1. Their
// powers of two are 2 and 0, half way is 1, and 2^1 = 2; a plain average would give 2.5.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerTest,
                         ::testing::Values(ScalerCase{{540, 960}, 1.0f, 2.0f, {270, 480}},
                                           ScalerCase{{320, 480}, 1.0f, 1.0f, {320, 480}},
                                           // A wide window still matches the height.
                                           ScalerCase{{1280, 960}, 1.0f, 2.0f, {640, 480}},
                                           ScalerCase{{640, 1920}, 0.0f, 2.0f, {320, 960}},
                                           // Half way blends logarithmically: 2^((2 + 0) / 2).
                                           ScalerCase{{1280, 480}, 0.5f, 2.0f, {640, 240}}));

class RectTest : public delve::testing::UiFixture {};

TEST_F(RectTest, StretchWithMarginsFollowsTheParent) {
    auto& panel = engine::CreateUIObject(scene(), "panel", canvas());
    auto& rt = *panel.GetComponent<RectTransform>();
    // The margins go left, top, right, bottom. offsetMin therefore holds left and bottom, (10,
    // 40), and offsetMax right and top, (-30, -20), negative because they lead inward from the
    // upper right corner.
    engine::Stretch(rt, 10, 20, 30, 40);
    ExpectRect(rt.canvasRect(), {-135 + 10, -240 + 40, 270 - 40, 480 - 60});
    EXPECT_EQ(rt.offsetMin(), (Vec2{10, 40}));
    EXPECT_EQ(rt.offsetMax(), (Vec2{-30, -20}));

    // A wider screen makes the canvas wider; the margins stay.
    platform().screen = {720, 960};
    // 720 pixels at 2 a unit make the canvas 360 units wide, so its left edge is now at -180. The
    // height stays 480.
    ExpectRect(rt.canvasRect(), {-180 + 10, -240 + 40, 360 - 40, 480 - 60});
}

TEST_F(RectTest, AnchoredPositionSurvivesParentChangesAndTransformMoves) {
    auto& box = engine::CreateUIObject(scene(), "box", canvas());
    auto& rt = *box.GetComponent<RectTransform>();
    // Pinned to the top-right corner, pivot there too, 50 × 20, 5 units in.
    rt.setAnchors({1, 1}, {1, 1});
    // The anchored position runs from the anchor to the pivot. With both at the top right, (-5,
    // -5) puts the box's own top-right corner 5 units inside the canvas corner.
    rt.setPivot({1, 1});
    rt.setSizeDelta({50, 20});
    rt.setAnchoredPosition({-5, -5});
    ExpectRect(rt.canvasRect(), {135 - 55, 240 - 25, 50, 20});

    // The canvas is now 540 units wide and its right edge moves from 135 to 270. The box goes with
    // it because its offset from that corner is what is kept.
    platform().screen = {1080, 960};
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{-5, -5}));
    ExpectRect(rt.canvasRect(), {270 - 55, 240 - 25, 50, 20});

    // Moving the transform (what a tween does) moves the rectangle and its offset.
    box.transform().setLocalPosition(box.transform().localPosition() - engine::Vec3(0, 10, 0));
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{-5, -15}));

    // Scaling about the pivot: the corner stays where it is.
    box.transform().setLocalScale({2, 2, 1});
    // The pivot corner is at (270 - 5, 240 - 15) = (265, 225). The doubled size of 100 × 40
    // extends left and down from it, to (165, 185).
    ExpectRect(rt.canvasRect(), {270 - 105, 240 - 55, 100, 40});
}

TEST_F(RectTest, InsetFromEdgesAndCanvasToLocal) {
    auto& bar = engine::CreateUIObject(scene(), "bar", canvas());
    auto& rt = *bar.GetComponent<RectTransform>();
    // Each call sets one axis and must leave the other as it was, so the top inset has to survive
    // the call for the left edge. The lower edge is 240 - 10 - 32 = 198.
    rt.SetInsetAndSizeFromParentEdge(engine::RectEdge::top, 10, 32);
    rt.SetInsetAndSizeFromParentEdge(engine::RectEdge::left, 4, 100);
    ExpectRect(rt.canvasRect(), {-135 + 4, 240 - 42, 100, 32});
    // The same lower-left corner given as a canvas point must come back as the corner of rect(),
    // which is in the rectangle's own coordinates.
    const Vec2 local = rt.CanvasToLocal({-135 + 4, 240 - 42});
    const Rect r = rt.rect();
    EXPECT_FLOAT_EQ(local.x, r.x);
    EXPECT_FLOAT_EQ(local.y, r.y);
}

// Rectangles are kept between asks, so a rectangle deep in the tree must still follow
// every change above it: the screen, a scaler setting, a rectangle in between, the tree's
// shape.
struct KeptRectCase {
    const char* name;
    // Makes one change above the leaf. It gets the canvas object and the two rectangles between
    // canvas and leaf, but not the leaf itself.
    std::function<void(engine::GameObject& canvas, RectTransform& outer, RectTransform& inner)>
        change;
    // The leaf's size right after the change, with no step or layout pass between.
    Vec2 leafSize;
    friend void PrintTo(const KeptRectCase& c, std::ostream* os) { *os << c.name; }
};

class KeptRectTest : public delve::testing::UiFixture,
                     public ::testing::WithParamInterface<KeptRectCase> {};

TEST_P(KeptRectTest, FollowsEveryChangeAbove) {
    auto& outer = *engine::CreateUIObject(scene(), "outer", canvas()).GetComponent<RectTransform>();
    engine::Stretch(outer, 10, 10, 10, 10);
    auto& inner =
        *engine::CreateUIObject(scene(), "inner", outer.gameObject()).GetComponent<RectTransform>();
    engine::Stretch(inner, 0, 0, 0, 0);
    auto& leaf =
        *engine::CreateUIObject(scene(), "leaf", inner.gameObject()).GetComponent<RectTransform>();
    engine::Stretch(leaf, 5, 5, 5, 5);
    // This read is part of the setup: it makes the leaf work out its rectangle before the change,
    // so that there is an old result to go stale. The 30 units are 10 + 10 from outer and 5 + 5
    // from the leaf.
    ASSERT_FLOAT_EQ(leaf.rect().width, 270 - 30);

    GetParam().change(canvas(), outer, inner);
    EXPECT_FLOAT_EQ(leaf.rect().width, GetParam().leafSize.x);
    EXPECT_FLOAT_EQ(leaf.rect().height, GetParam().leafSize.y);
}

// Re-parenting inner to the canvas takes outer's margins away and leaves the leaf's own 10 units.
// The last case destroys outer's RectTransform but not its object; inner then has nothing to
// stretch over and is 0 × 0, so the leaf's margins make it -10 × -10.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptRectTest,
    ::testing::Values(
        KeptRectCase{
            "screen resized",
            [](auto& c, auto&, auto&) {
                // The lambda is no member of the fixture and cannot call its platform(), so it
                // reaches the same platform through the canvas's scene.
                dynamic_cast<engine::HeadlessPlatform&>(c.scene().engine().platform()).screen = {
                    720, 960};
            },
            {360 - 30, 480 - 30}},
        // Fitting the width: 540 / 320 pixels a unit, so the canvas is 320 × 568.9.
        KeptRectCase{"scaler setting",
                     [](auto& c, auto&, auto&) {
                         c.template GetComponent<engine::Canvas>()->setMatchWidthOrHeight(0);
                     },
                     {320 - 30, 960 / (540.0f / 320) - 30}},
        KeptRectCase{"rectangle between resized",
                     [](auto&, auto&, auto& inner) {
                         // On a stretched rectangle the size delta is added to the parent's size,
                         // so -40 makes inner 40 units narrower than outer: 270 - 20 - 40 - 10 =
                         // 200 for the leaf.
                         inner.setSizeDelta({-40, -2});
                     },
                     {270 - 70, 480 - 32}},
        KeptRectCase{"re-parented",
                     [](auto& c, auto&, auto& inner) { inner.gameObject().SetParent(&c); },
                     {270 - 10, 480 - 10}},
        KeptRectCase{"rectangle above removed",
                     [](auto&, auto& outer, auto&) { outer.scene().Destroy(outer); },
                     {-10, -10}}));

class LayoutTest : public delve::testing::UiFixture {
  protected:
    // A 200 × 100 panel in the middle of the canvas.
    RectTransform& panel() {
        auto& p = engine::CreateUIObject(scene(), "panel", canvas());
        // The panel spans -100 to 100 across and -50 to 50 up; the layout tests count their
        // expected corners from these edges.
        engine::CenterWithSize(*p.GetComponent<RectTransform>(), {200, 100});
        return *p.GetComponent<RectTransform>();
    }
    // Children join the parent in the order of the calls, and the groups place them in that order.
    // The size counts on an axis only where the group does not control it.
    RectTransform& child(RectTransform& parent, const std::string& name, Vec2 size = {10, 10}) {
        auto& c = engine::CreateUIObject(scene(), name, parent.gameObject());
        auto& rt = *c.GetComponent<RectTransform>();
        engine::CenterWithSize(rt, size);
        return rt;
    }
};

TEST_F(LayoutTest, RowStretchesChildrenInsidePaddingAndSpacing) {
    RectTransform& row = panel();
    auto& group = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group.setPadding({4, 4, 4, 4});
    group.setSpacing(2);
    group.setChildControlWidth(true);
    group.setChildControlHeight(true);
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i)
        kids.push_back(&child(row, "b" + std::to_string(i)));
    // An inactive child takes no room.
    child(row, "hidden").gameObject().SetActive(false);
    ui().RebuildLayout();
    // 200 less 8 of padding and 4 gaps of 2 leaves 184, or 36.8 for each of the five visible
    // children. If the hidden one took part, there would be five gaps and six shares.
    const float w = (200.0f - 8.0f - 4 * 2.0f) / 5.0f;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectRect(kids[i]->canvasRect(),
                   {-100 + 4 + static_cast<float>(i) * (w + 2), -50 + 4, w, 92});
    }
}

TEST_F(LayoutTest, ColumnKeepsChildHeightsAndAlignsThem) {
    RectTransform& col = panel();
    auto& group = col.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.setPadding({4, 4, 4, 4});
    group.setSpacing(2);
    group.setChildControlWidth(true);
    // With height control off, the group moves the children but leaves them 24 and 30 units high.
    // Force-expand is off too, so the spare height is not shared out between them.
    group.setChildControlHeight(false);
    group.setChildForceExpandHeight(false);
    RectTransform& a = child(col, "a", {10, 24});
    RectTransform& b = child(col, "b", {10, 30});
    ui().RebuildLayout();
    // The stack starts under the top padding at 50 - 4 = 46. So a has its lower edge at 22, and b,
    // after the gap of 2, at -10. The width is controlled: 200 - 8 = 192.
    ExpectRect(a.canvasRect(), {-96, 50 - 4 - 24, 192, 24});
    ExpectRect(b.canvasRect(), {-96, 50 - 4 - 24 - 2 - 30, 192, 30});
    EXPECT_FLOAT_EQ(group.PreferredSize(engine::Axis::vertical), 4 + 24 + 2 + 30 + 4);

    // Centred: the stack sits in the middle of the spare room.
    group.setChildAlignment(engine::TextAnchor::middleCenter);
    ui().RebuildLayout();
    // 56 is both heights and the gap. The spare 36 is split evenly, which lowers a by 18, from 22
    // to 4.
    const float spare = 100 - 8 - 56;
    EXPECT_FLOAT_EQ(a.canvasRect().y, 50 - 4 - spare / 2 - 24);
}

TEST_F(LayoutTest, ScrollListGrowsWithItsEntriesAndStopsAtItsEnds) {
    RectTransform& view = panel();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    auto& content = engine::CreateUIObject(scene(), "content", view.gameObject());
    auto& crt = *content.GetComponent<RectTransform>();
    // The content spans the view's width and hangs from its top edge. With the pivot at the top as
    // well, a growing height extends downward and the first row stays in place.
    crt.setAnchors({0, 1}, {1, 1});
    crt.setPivot({0.5f, 1});
    crt.setSizeDelta({0, 0});
    crt.setAnchoredPosition({0, 0});
    auto& group = content.AddComponent<engine::VerticalLayoutGroup>();
    group.setChildControlWidth(true);
    group.setChildControlHeight(false);
    group.setChildForceExpandHeight(false);
    // The fitter gives the content the height its group prefers, ten rows of 25 = 250. Without it
    // the height would stay at the 0 set above and there would be nothing to scroll.
    content.AddComponent<engine::ContentSizeFitter>();
    scroll.content = &crt;
    for (int i = 0; i < 10; ++i)
        child(crt, "row" + std::to_string(i), {10, 25});
    ui().RebuildLayout();
    EXPECT_FLOAT_EQ(crt.rect().height, 250);
    // The range is what sticks out of the view, 250 - 100 = 150. A normalized position of 1 is the
    // top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll.scrollRange(), 150);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

    scroll.ScrollBy(100);
    EXPECT_FLOAT_EQ(crt.anchoredPosition().y, 100);
    // From 100 on, a further 1000 must stop at 150, the end of the range, and the way back must
    // stop at 0.
    scroll.ScrollBy(1000);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
    scroll.ScrollBy(-1000);
    EXPECT_FLOAT_EQ(crt.anchoredPosition().y, 0);
}

// A child's picture sizes it in its group, and a settled layout is not laid out again: a
// picture of another size, or none, must still reach it.
TEST_F(LayoutTest, ASettledLayoutFollowsAPictureOfAnotherSize) {
    RectTransform& col = panel();
    auto& group = col.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.setChildControlHeight(true);
    group.setChildForceExpandHeight(false);
    RectTransform& a = child(col, "a");
    RectTransform& b = child(col, "b");
    b.gameObject().AddComponent<engine::LayoutElement>().setPreferredHeight(30);
    engine::Sprite picture;
    picture.name = "icon";
    picture.width = 50;
    picture.height = 20;
    auto& image = a.gameObject().AddComponent<engine::Image>(picture);
    // Several steps let the layout settle before the picture changes; otherwise a pass that was
    // due anyway could hide a missed change.
    for (int i = 0; i < 3; ++i)
        step();
    EXPECT_FLOAT_EQ(b.canvasRect().y, 50 - 20 - 30);

    picture.name = "taller icon";
    picture.height = 45;
    image.setSprite(picture);
    step();
    EXPECT_FLOAT_EQ(b.canvasRect().y, 50 - 45 - 30);
    // Without a picture the image asks for no height, so b moves up to the panel's top edge.
    image.setSprite({});
    step();
    EXPECT_FLOAT_EQ(b.canvasRect().y, 50 - 30);
}

// A canvas that is off is not laid out; switched on again, by its object or by itself,
// the layout must catch up with what changed meanwhile.
TEST_F(LayoutTest, ACanvasSwitchedBackOnIsLaidOutAgain) {
    RectTransform& col = panel();
    auto& group = col.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.setChildControlHeight(true);
    group.setChildForceExpandHeight(false);
    child(col, "a").gameObject().AddComponent<engine::LayoutElement>().setPreferredHeight(20);
    RectTransform& b = child(col, "b");
    b.gameObject().AddComponent<engine::LayoutElement>().setPreferredHeight(30);
    auto& surface = *canvas().GetComponent<engine::Canvas>();
    // Two ways to turn the same canvas off: through its object's active state and through the
    // component's own enabled flag.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { canvas().SetActive(on); },
        [&](bool on) { surface.setEnabled(on); },
    };
    // Carries over from the first switch to the second, so the group starts the second round with
    // a gap of 5 and ends it with 10.
    float spacing = 0;
    for (const auto& turn : switches) {
        for (int i = 0; i < 3; ++i)
            step();
        EXPECT_FLOAT_EQ(b.canvasRect().y, 50 - 20 - spacing - 30);
        turn(false);
        step();
        spacing += 5;
        group.setSpacing(spacing);
        step();
        // While the canvas is off, b must keep the place from the old spacing. This shows that the
        // pass after switching on does the work, not one made in between.
        EXPECT_FLOAT_EQ(b.canvasRect().y, 50 - 20 - (spacing - 5) - 30);
        turn(true);
        step();
        EXPECT_FLOAT_EQ(b.canvasRect().y, 50 - 20 - spacing - 30);
    }
}

// A settled layout is not laid out again, so each kind of input it reads must still
// reach it: a setting of a group, a wish of a child, a move by code, a rectangle higher up,
// a child switched off.
struct SettledCase {
    const char* name;
    // Changes one thing the group reads; a is the upper child, b the lower, whose place depends on
    // a.
    std::function<void(engine::VerticalLayoutGroup&, RectTransform& a, RectTransform& b)> change;
    // b's lower-left corner after the next pass.
    Vec2 corner;
    friend void PrintTo(const SettledCase& c, std::ostream* os) { *os << c.name; }
};

class SettledLayoutTest : public LayoutTest, public ::testing::WithParamInterface<SettledCase> {};

TEST_P(SettledLayoutTest, PicksUpEveryChangeOfWhatItReads) {
    RectTransform& col = panel();
    auto& group = col.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.setChildControlWidth(true);
    group.setChildControlHeight(true);
    group.setChildForceExpandHeight(false);
    RectTransform& a = child(col, "a");
    RectTransform& b = child(col, "b");
    a.gameObject().AddComponent<engine::LayoutElement>().setPreferredHeight(20);
    b.gameObject().AddComponent<engine::LayoutElement>().setPreferredHeight(30);
    for (int i = 0; i < 3; ++i)
        step();
    // The settled start: a takes 50 down to 30, b 30 down to 0, both across the full 200. The
    // expected corners are shifts from this (-100, 0).
    ExpectRect(b.canvasRect(), {-100, 0, 200, 30});

    GetParam().change(group, a, b);
    step();
    EXPECT_FLOAT_EQ(b.canvasRect().x, GetParam().corner.x);
    EXPECT_FLOAT_EQ(b.canvasRect().y, GetParam().corner.y);
}

// A gap of 5 lowers b to -5, and a wish of 40 for a lowers it to 50 - 40 - 30 = -20. With a
// switched off, or without its wish, b takes the top place at 50 - 30 = 20.
INSTANTIATE_TEST_SUITE_P(
    Changes, SettledLayoutTest,
    ::testing::Values(
        SettledCase{"spacing", [](auto& g, auto&, auto&) { g.setSpacing(5); }, {-100, -5}},
        SettledCase{
            "wish",
            [](auto&, auto& a, auto&) {
                a.gameObject().template GetComponent<engine::LayoutElement>()->setPreferredHeight(
                    40);
            },
            {-100, -20}},
        SettledCase{"moved by code",
                    [](auto&, auto&, auto& b) {
                        // The group owns the place of its children, so the next pass must undo the
                        // shift of 7 and bring b back to -100.
                        b.transform().setLocalPosition(b.transform().localPosition() +
                                                       engine::Vec3(7, 0, 0));
                    },
                    {-100, 0}},
        SettledCase{
            "parent resized",
            [](auto& g, auto&, auto&) {
                // The panel grows about its middle, so the top edge rises from 50 to 100 and b
                // ends at 100 - 20 - 30 = 50.
                g.gameObject().template GetComponent<RectTransform>()->setSizeDelta({200, 200});
            },
            {-100, 50}},
        SettledCase{"child switched off",
                    [](auto&, auto& a, auto&) { a.gameObject().SetActive(false); },
                    {-100, 20}},
        SettledCase{"wish removed",
                    [](auto&, auto& a, auto&) {
                        // Destroys the LayoutElement component and not the child: a stays in the
                        // group with no preferred height.
                        a.scene().Destroy(
                            *a.gameObject().template GetComponent<engine::LayoutElement>());
                    },
                    {-100, 20}}));

}  // namespace
