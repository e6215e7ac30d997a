/*
 * Checks the small screen parts one by one in a headless scene: the speed button, the safe area,
 * the press animation and the builder of the main screen. The tests create widgets under a canvas
 * or let UIBuilder make its own, send input through UiSystem, step frames and then read the scale,
 * visibility or layout. Rectangles are in canvas units with the origin at the centre and y
 * pointing up, and the layout has to be rebuilt before they are read.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiSystem.hpp"
#include "support/EngineFixture.hpp"
#include "ui/BtnAnim.hpp"
#include "ui/SafeArea.hpp"
#include "ui/UIBuilder.hpp"
#include "ui/speedButton.hpp"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vec3;

// Gives the tests the UI system and one canvas for their widgets.
class ScreenHelpers : public delve::testing::EngineFixture {
  protected:
    engine::UiSystem& ui() { return scene().system<engine::UiSystem>(); }
    // The canvas is made on first use and then shared. The UIBuilder tests never ask for it, so
    // the builder's own canvas is the only one in their scene.
    GameObject& canvas() {
        if (canvas_ == nullptr) canvas_ = &engine::CreateCanvas(scene());
        return *canvas_;
    }

  private:
    // Points to an object that the scene owns, and is null until canvas() is first called.
    GameObject* canvas_ = nullptr;
};

// Holds the three speed pictures in order, so that the picture for speed n is at index n - 1 of
// shown(). The pointers do not own the objects.
struct Pictures {
    GameObject* one;
    GameObject* two;
    GameObject* three;
    [[nodiscard]] std::array<bool, 3> shown() const {
        return {one->activeSelf(), two->activeSelf(), three->activeSelf()};
    }
};

TEST_F(ScreenHelpers, SpeedButtonCyclesOneTwoThreeAndShowsItsPicture) {
    engine::Button& b = engine::CreateButton(scene(), "speedBtn", canvas(), "");
    auto& sb = b.gameObject().AddComponent<delve::speedButton>();
    Pictures p{&engine::CreateUIObject(scene(), "s1", b.gameObject()),
               &engine::CreateUIObject(scene(), "s2", b.gameObject()),
               &engine::CreateUIObject(scene(), "s3", b.gameObject())};
    // Picture 2 is on beforehand, so the first check shows that the component itself turns it off.
    p.two->SetActive(true);
    sb.speed1Image = p.one;
    sb.speed2Image = p.two;
    sb.speed3Image = p.three;
    // The listener keeps a reference to the component, which works because both sit on the same
    // game object.
    b.onClick.AddListener([&sb] { sb.toggleSpeed(); });
    step();
    // Before the first frame: picture 1 only, and the speed is not sent.
    EXPECT_EQ(p.shown(), (std::array<bool, 3>{true, false, false}));
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);

    // The button starts at speed 1, so three clicks give 2, then 3, and then go round to 1.
    const std::array<float, 3> speeds{2, 3, 1};
    for (float expected : speeds) {
        ASSERT_TRUE(ui().Click(b.gameObject()));
        step();
        EXPECT_FLOAT_EQ(sb.speed, expected);
        EXPECT_FLOAT_EQ(engine().time().timeScale, expected);
        // Speed 2 lights the picture at index 1, and the other two must be off.
        const int shown = static_cast<int>(expected) - 1;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.shown()[i], i == shown) << "speed " << expected << " picture " << i + 1;
    }

    // A game manager can take the speed instead.
    float sent = 0;
    sb.changeGameSpeed = [&sent](float s) { sent = s; };
    // The clicks above ended at speed 1, so this toggle sends 2 to the callback.
    sb.toggleSpeed();
    EXPECT_FLOAT_EQ(sent, 2.0f);

    // Numbers outside 1 to 3 match no picture, so all of them go dark.
    for (int num : {0, 4, -1}) {
        sb.switchImage(num);
        EXPECT_EQ(p.shown(), (std::array<bool, 3>{false, false, false})) << num;
    }
}

TEST_F(ScreenHelpers, SafeAreaCoversTheWholeScreenWithoutANotch) {
    GameObject& panel = engine::CreateUIObject(scene(), "SafeArea", canvas());
    // The panel stays inactive until the component is on it, so SafeArea takes effect on the
    // SetActive(true) below. The anchors are read right after that, without a frame in between.
    panel.SetActive(false);
    auto& rt = *panel.GetComponent<RectTransform>();
    // These anchors are far from the full screen, so a component that did nothing would fail the
    // test.
    rt.setAnchors({0.2f, 0.2f}, {0.3f, 0.3f});
    panel.AddComponent<delve::SafeArea>();
    panel.SetActive(true);
    EXPECT_EQ(rt.anchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rt.anchorMax(), (engine::Vec2{1, 1}));
}

TEST_F(ScreenHelpers, BtnAnimGrowsWhilePressedAndReturns) {
    engine::Button& b = engine::CreateButton(scene(), "btn", canvas(), "");
    // Gives the button a real area in the middle of the canvas for the pointer to hit.
    engine::CenterWithSize(*b.gameObject().GetComponent<RectTransform>(), {60, 30});
    auto& anim = b.gameObject().AddComponent<delve::BtnAnim>();
    const Vec3 pressed{1.1f, 1.1f, 1.1f};

    // Duration 0: back to rest in the same frame as the release.
    ASSERT_TRUE(ui().Press(b.gameObject()));
    step();
    EXPECT_EQ(b.transform().localScale(), pressed);
    ui().Release(b.gameObject());
    step();
    EXPECT_EQ(b.transform().localScale(), Vec3::one());

    // With a duration it eases back over that many game seconds.
    anim.duration = 0.5f;
    ui().Press(b.gameObject());
    ui().Release(b.gameObject());
    // Three frames after the release the scale is still between 1.1 and 1. Fifteen more are enough
    // to finish the half second, and it must then rest at 1 without going below.
    step(3);
    const float mid = b.transform().localScale().x;
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 1.1f);
    step(15);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
}

// Compares side by side with float tolerance, as the expected values come from divisions, and a
// failure names the side that is off.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The object must have a RectTransform, and the layout must be up to date, since the rectangle is
// a result of the last layout.
Rect CanvasRectOf(const GameObject& obj) {
    return obj.GetComponent<RectTransform>()->canvasRect();
}

TEST_F(ScreenHelpers, UIBuilderMakesTheMainScreenSkeleton) {
    auto& builder = scene().CreateObject("UIBuilder").AddComponent<delve::UIBuilder>();
    builder.SetupUI();
    ui().RebuildLayout();
    // The headless screen is 540 × 960: 2 pixels per unit, the canvas 270 × 480.
    ASSERT_TRUE(builder.mainCanvas);
    EXPECT_EQ(builder.mainCanvas->gameObject().name, "Canvas");
    // A match of 1 scales by height alone: 960 / 480 gives 2 pixels per unit. The width is then
    // 540 / 2 = 270 units and not the 320 of the reference.
    const auto* cv = builder.mainCanvas->gameObject().GetComponent<engine::Canvas>();
    EXPECT_EQ(cv->referenceResolution(), (engine::Vec2{320, 480}));
    EXPECT_FLOAT_EQ(cv->matchWidthOrHeight(), 1.0f);

    GameObject* header = scene().FindObject("headerPnl");
    ASSERT_NE(header, nullptr);
    // The canvas reaches from -240 to 240, so a header 32 high at the top edge starts at 208.
    ExpectRect(CanvasRectOf(*header), {-135, 240 - 32, 270, 32});
    EXPECT_FLOAT_EQ(header->GetComponent<engine::Image>()->color.a, 128.0f / 255.0f);
    const auto* money = header->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(money->text, "0 G\n0 S");
    // The money text fills the header but stops 6 units short of its right edge.
    ExpectRect(CanvasRectOf(money->gameObject()), {-135, 240 - 32, 270 - 6, 32});

    GameObject* footer = scene().FindObject("footerPnl");
    ExpectRect(CanvasRectOf(*footer), {-135, -240 + 50, 270, 42});
    ASSERT_EQ(footer->children().size(), 5U);
    // The five buttons share what is left after 4 units of padding at each end and four gaps of 2:
    // (270 - 8 - 8) / 5 = 50.8. The second one starts at -135 + 4 + 52.8 = -78.2.
    const float w = (270.0f - 8 - 4 * 2) / 5;
    for (std::size_t i = 0; i < 5; ++i) {
        const GameObject& btn = *footer->children()[i];
        EXPECT_EQ(btn.name, "footerBtn");
        EXPECT_EQ(btn.GetComponentInChildren<engine::Text>()->text, "menu" + std::to_string(i));
        ExpectRect(CanvasRectOf(btn),
                   {-135 + 4 + static_cast<float>(i) * (w + 2), -240 + 54, w, 34});
        EXPECT_EQ(btn.GetComponent<engine::Image>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    }

    GameObject* inv = scene().FindObject("invPnl");
    // The inventory panel is built hidden, so it is turned on and laid out again before its
    // rectangles are measured.
    EXPECT_FALSE(inv->activeSelf());
    EXPECT_NE(inv->GetComponent<engine::Button>(), nullptr);
    inv->SetActive(true);
    ui().RebuildLayout();
    ExpectRect(CanvasRectOf(*inv), {-135, -240, 270, 480});
    GameObject* bg = inv->FindChild("_BG");
    ExpectRect(CanvasRectOf(*bg), {-100, -100, 200, 200});
    GameObject* list = bg->FindChild("_Btn");
    // The page row takes the lowest 32 units of the 200 unit box and leaves 168 for the list.
    ExpectRect(CanvasRectOf(*list), {-100, -100 + 32, 200, 168});
    ASSERT_EQ(list->children().size(), 5U);
    for (std::size_t i = 0; i < 5; ++i) {
        const GameObject& btn = *list->children()[i];
        EXPECT_EQ(btn.name, "invBtn");
        // Rows run downwards from the top edge at 100: the first starts at 100 - 4 - 24 = 72 and
        // the next at 46, a step of 24 for the row and 2 for the gap.
        ExpectRect(CanvasRectOf(btn), {-96, 100 - 4 - 24 - static_cast<float>(i) * 26, 192, 24});
    }
    GameObject* page = bg->FindChild("_Page");
    ExpectRect(CanvasRectOf(*page), {-100, -100, 200, 32});
    ASSERT_EQ(page->children().size(), 2U);
    EXPECT_EQ(page->children()[0]->GetComponentInChildren<engine::Text>()->text, "<");
    EXPECT_EQ(page->children()[1]->GetComponentInChildren<engine::Text>()->text, ">");
    // Taps on the open inventory go nowhere else.
    EXPECT_EQ(ui().Raycast({10, 10}), inv);

    builder.CreateMainImg();
    ExpectRect(CanvasRectOf(*scene().FindObject("bgImg")), {-135, 40, 270, 200});
}

TEST_F(ScreenHelpers, ASecondUIBuilderRemovesItself) {
    auto& first = scene().CreateObject("a").AddComponent<delve::UIBuilder>();
    auto& holder = scene().CreateObject("b");
    holder.AddComponent<delve::UIBuilder>();
    // The first builder stays the shared instance. The second loses only its component, without a
    // frame having to pass, and the object that held it remains.
    EXPECT_EQ(delve::UIBuilder::instance.get(), &first);
    EXPECT_EQ(holder.GetComponent<delve::UIBuilder>(), nullptr);
    EXPECT_FALSE(holder.isDestroyed());
}

}  // namespace
