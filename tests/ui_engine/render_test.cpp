/*
 * Checks what gets drawn and where: sprite order, the choice of main camera, animation frames,
 * coordinate conversion, the UI draw lists and the loading of art from a folder. The scene tests
 * build objects through the fixture, advance time with step() at 30 frames a second and compare
 * names or rectangles. Several of them compare a result that is kept or computed in a shortcut
 * with one worked out afresh, so that caching cannot change the picture. The last test needs no
 * scene and works on files it writes into a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Animator.hpp"
#include "engine/render/ArtIndex.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiDraw.hpp"
#include "engine/ui/UiFactory.hpp"
#include "support/TempDir.hpp"
#include "ui_engine/UiFixture.hpp"

namespace {

using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vec3;

// Makes a sprite that is known by its name and size alone, which is enough here because the tests
// compare names and no image is loaded.
Sprite Named(const std::string& name, int w = 32, int h = 32) {
    Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    return s;
}

class RenderTest : public delve::testing::UiFixture {
  protected:
    // Makes one object with one renderer, both called by the same name. The returned reference
    // belongs to the scene and must not be used once its object is destroyed.
    SpriteRenderer& sprite(const std::string& name, Vec3 at, int order = 0) {
        auto& obj = scene().CreateObject(name);
        obj.transform().setLocalPosition(at);
        auto& r = obj.AddComponent<SpriteRenderer>(Named(name));
        r.sortingOrder = order;
        return r;
    }
    // Lists the names of the game objects, not of the sprites, so an object with two renderers
    // appears twice.
    std::vector<std::string> drawOrder() {
        std::vector<std::string> names;
        for (SpriteRenderer* r : engine::SpritesInDrawOrder(scene()))
            names.push_back(r->gameObject().name);
        return names;
    }
};

// The sorting order counts first, then depth with the larger z earlier, then creation. "fx" comes
// last despite its z of 5 because its order is 1, and "coinA" precedes "coinB" only because it was
// made first. Inactive objects and renderers with an empty sprite are left out.
TEST_F(RenderTest, DrawsFarthestFirstThenInCreationOrder) {
    sprite("ground", {0, 0, 10});
    sprite("coinA", {0, 0, 0});
    sprite("hero", {0, 0, -1});
    sprite("coinB", {0, 0, 0});
    sprite("fx", {0, 0, 5}, 1);
    sprite("gone", {0, 0, 0}).gameObject().SetActive(false);
    sprite("nothing", {0, 0, 0}).setSprite({});
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"ground", "coinA", "coinB", "hero", "fx"}));
}

TEST_F(RenderTest, DrawOrderFollowsRenderersAddedDestroyedAndSwitchedLater) {
    auto& early = sprite("early", {0, 0, 0});
    sprite("late", {0, 0, 0});
    // A second renderer added later to the earlier object still draws with that object.
    early.gameObject().AddComponent<SpriteRenderer>(Named("early2"));
    auto& doomed = sprite("doomed", {0, 0, 0});
    auto& hidden = sprite("hidden", {0, 0, 0});
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"early", "early", "late", "doomed"}));

    // The next check runs without a step, so a destroyed object must vanish and a reactivated one
    // return at once, the latter in its place by creation.
    scene().Destroy(doomed.gameObject());
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"early", "early", "late", "hidden"}));
    // A frame then passes after the destruction, and it must not disturb the order.
    step();
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"early", "early", "late", "hidden"}));
}

// The tag wins although the tagged camera was made second. With it gone the first enabled camera
// takes over, and with none enabled the result is null, which callers have to expect.
TEST_F(RenderTest, MainCameraIsTheTaggedOneElseTheFirstLiveOne) {
    auto& first = scene().CreateObject("first").AddComponent<engine::Camera>();
    auto& tagged = scene().CreateObject("tagged");
    tagged.tag = "MainCamera";
    tagged.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(scene()), tagged.GetComponent<engine::Camera>());

    scene().Destroy(tagged);
    step();
    EXPECT_EQ(engine::Camera::main(scene()), &first);
    first.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(scene()), nullptr);
}

TEST_F(RenderTest, AnimatorStepsFramesOnGameTimeAndStopsAtTheEndOfAOneShotClip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "slime_1";
    controller->clips.push_back({"walk", {Named("w0"), Named("w1")}, 3.0f, true});
    controller->clips.push_back({"die", {Named("d0"), Named("d1")}, 3.0f, false});
    auto& obj = scene().CreateObject("enemy");
    auto& r = obj.AddComponent<SpriteRenderer>();
    auto& anim = obj.AddComponent<engine::Animator>(controller);
    // Adding the animator starts the first clip and shows its first frame at once, before any
    // step.
    EXPECT_EQ(r.sprite().name, "w0");
    // At 3 frames a second, 1/3 s is one whole frame, so "w1" is due; after another 1/3 s the
    // looping clip is back at "w0".
    step(10);  // 1/3 s
    EXPECT_EQ(r.sprite().name, "w1");
    step(10);
    EXPECT_EQ(r.sprite().name, "w0");

    // Double speed doubles the animation too.
    engine().time().timeScale = 2.0f;
    // Five steps at double time cover the same 1/3 s of game time as ten normal ones.
    step(5);
    EXPECT_EQ(r.sprite().name, "w1");
    engine().time().timeScale = 1.0f;

    // Play puts the new clip's first frame on the renderer immediately, with no step between.
    anim.Play("die");
    EXPECT_EQ(r.sprite().name, "d0");
    // One second would be three frames on, but a clip that does not loop stays on its last frame
    // and reports itself finished.
    step(30);
    EXPECT_EQ(r.sprite().name, "d1");
    EXPECT_TRUE(anim.finished());
    // An unknown clip name is ignored and the current clip stays.
    anim.Play("no such clip");
    EXPECT_EQ(anim.currentClip()->name, "die");
}

// The animator skips frames it knows are still shown; whatever else sets the picture, or
// takes the renderer away, or swaps the clips, must still end with the animation's frame.
TEST_F(RenderTest, AnimatorPutsItsFrameBackWhateverChangedTheRenderer) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->clips.push_back({"walk", {Named("w0"), Named("w1")}, 3.0f, true});
    auto& obj = scene().CreateObject("enemy");
    auto& r = obj.AddComponent<SpriteRenderer>();
    auto& anim = obj.AddComponent<engine::Animator>(controller);
    step(1);
    r.setSprite(Named("drawn over"));
    // A frame lasts ten steps here, so "w0" is still due and the animation itself has no change to
    // make. The picture must be put back all the same.
    step(1);
    EXPECT_EQ(r.sprite().name, "w0");

    scene().Destroy(r);
    // The old renderer is gone, so the animator has to find the new one on the object and replace
    // its sprite too. From here on only this reference may be used.
    auto& second = obj.AddComponent<SpriteRenderer>(Named("fresh"));
    step(1);
    EXPECT_EQ(second.sprite().name, "w0");

    auto other = std::make_shared<engine::AnimatorController>();
    other->clips.push_back({"idle", {Named("i0"), Named("i1")}, 3.0f, true});
    anim.setController(other);
    step(1);
    EXPECT_EQ(second.sprite().name, "i0");
}

// The animator keeps the span of clip time its frame covers; whatever the rate, speed and
// frame times, the picture must be the frame FrameIndexAt names, and a clip started again
// within the first frame's span must still be put on the renderer.
TEST_F(RenderTest, AnimatorShowsTheFrameOfItsClipTimeAcrossFrameBoundaries) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // At 7.3 frames a second a step covers about 0.243 of a frame, so frame changes do not line up
    // with steps and rounding at the boundaries is put to the test.
    controller->clips.push_back(
        {"walk", {Named("w0"), Named("w1"), Named("w2"), Named("w3"), Named("w4")}, 7.3f, true});
    controller->clips.push_back({"die", {Named("d0"), Named("d1")}, 7.3f, false});
    auto& obj = scene().CreateObject("enemy");
    auto& r = obj.AddComponent<SpriteRenderer>();
    auto& anim = obj.AddComponent<engine::Animator>(controller);
    step(1);
    anim.Play("die");
    EXPECT_EQ(r.sprite().name, "d0");
    // Both clips are started at time zero without a step between, so a span remembered from one
    // must not be taken as valid for the other.
    anim.Play("walk");
    EXPECT_EQ(r.sprite().name, "w0");

    // The runs go on from the clip time the previous one left. They cover normal and slow play,
    // about 1.5 frames a step (3.1 * 2 * 7.3 / 30), which skips frames, a standstill, playing
    // backwards and stopped game time.
    const struct {
        float speed;
        float timeScale;
        int frames;
    } runs[] = {{1.0f, 1.0f, 40}, {0.37f, 1.0f, 25}, {3.1f, 2.0f, 25},
                {0.0f, 1.0f, 3},  {-1.3f, 1.0f, 30}, {1.0f, 0.0f, 3}};
    for (const auto& run : runs) {
        anim.speed = run.speed;
        engine().time().timeScale = run.timeScale;
        for (int i = 0; i < run.frames; ++i) {
            step(1);
            const auto index =
                static_cast<std::size_t>(anim.currentClip()->FrameIndexAt(anim.clipTime()));
            // The first mismatch ends the test, since the steps after it would mostly repeat the
            // same failure.
            ASSERT_EQ(r.sprite().name, anim.currentClip()->frames[index].name)
                << "speed " << run.speed << ", frame " << i;
        }
    }
}

TEST_F(RenderTest, CameraMapsWorldToScreenToCanvas) {
    auto& camObj = scene().CreateObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().setLocalPosition({3, 1, -10});
    auto& cam = camObj.AddComponent<engine::Camera>();
    // orthographicSize is half the visible height, hence 15 units for 7.5.
    cam.orthographicSize = 7.5f;  // 15 units over 960 pixels: 64 px per unit
    EXPECT_EQ(engine::Camera::main(scene()), &cam);
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 64.0f);

    // The point lies one unit right of and above the camera, so it lands 64 pixels from the screen
    // centre at (270, 480) on both axes.
    const Vec3 s = cam.WorldToScreenPoint({4, 2, 0});
    EXPECT_FLOAT_EQ(s.x, 270 + 64);
    EXPECT_FLOAT_EQ(s.y, 480 + 64);
    const Vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_FLOAT_EQ(back.x, 4);
    EXPECT_FLOAT_EQ(back.y, 2);

    // Into a UI container placed at the top-left of the canvas.
    auto& box = engine::CreateUIObject(scene(), "dmgNumContainer", canvas());
    auto& rt = *box.GetComponent<engine::RectTransform>();
    rt.setAnchors({0, 1}, {0, 1});
    rt.setSizeDelta({100, 100});
    rt.setAnchoredPosition({50, -50});
    const auto* cv = canvas().GetComponent<engine::Canvas>();
    // The canvas has half the screen's resolution and its origin in the centre: (334 - 270) / 2 =
    // 32 and (544 - 480) / 2 = 32. CanvasToLocal then measures from the box's centre.
    const engine::Vec2 local = rt.CanvasToLocal(cv->ScreenToCanvas({s.x, s.y}));
    // Screen (334, 544) is canvas (32, 32); the box's centre is canvas (-85, 190).
    EXPECT_FLOAT_EQ(local.x, 32 + 85);
    EXPECT_FLOAT_EQ(local.y, 32 - 190);
}

// The draw list works rectangles out top down in one walk; each must be where the
// rectangle itself says it is, also after a parent moves without any layout change.
TEST_F(RenderTest, DrawListPlacesNestedGraphicsWhereTheirRectanglesAre) {
    auto& panel = engine::CreateUIObject(scene(), "panel", canvas());
    auto& panelRt = *panel.GetComponent<engine::RectTransform>();
    panelRt.setAnchors({0, 0}, {1, 0.5f});
    panelRt.setSizeDelta({-20, 0});
    // An uneven scale on the parent makes sure that the walk passes both position and scale down
    // to the children.
    panel.transform().setLocalScale({2, 1.5f, 1});
    panel.AddComponent<engine::RectMask>();
    auto& row = engine::CreateUIObject(scene(), "row", panel);
    auto& rowRt = *row.GetComponent<engine::RectTransform>();
    rowRt.setAnchors({0, 1}, {1, 1});
    rowRt.setSizeDelta({-10, 40});
    rowRt.setAnchoredPosition({5, -30});
    engine::CreateImage(scene(), "icon", row).rectTransform()->setAnchoredPosition({-40, 0});
    engine::CreateText(scene(), "label", row, "x");

    // An assertion that fails in here leaves only the lambda, so the second check still runs; the
    // trace tells which of the two failed.
    const auto check = [this, &panelRt](const char* when) {
        SCOPED_TRACE(when);
        const auto lists = engine::BuildUiDrawLists(scene());
        ASSERT_EQ(lists.size(), 1U);
        // Panel and row have no graphic of their own, so only the icon and the label yield items.
        ASSERT_EQ(lists[0].items.size(), 2U);
        for (const engine::UiDrawItem& item : lists[0].items) {
            // An item holds either an image or a text. One side is cast to the shared base so that
            // both branches have a common type.
            const engine::Graphic* g =
                item.image != nullptr ? static_cast<const engine::Graphic*>(item.image) : item.text;
            const engine::RectTransform& rt = *g->rectTransform();
            // Compared exactly, not within a tolerance: the walk has to reach the same floats as
            // the rectangle.
            const engine::Rect want = rt.canvasRect();
            EXPECT_EQ(item.rect.x, want.x) << g->gameObject().name;
            EXPECT_EQ(item.rect.y, want.y) << g->gameObject().name;
            EXPECT_EQ(item.rect.width, want.width) << g->gameObject().name;
            EXPECT_EQ(item.rect.height, want.height) << g->gameObject().name;
            EXPECT_EQ(item.scale.x, rt.toCanvas().scale.x);
            ASSERT_TRUE(item.clip.has_value());
            // The mask sits on the panel, so both nested items are clipped to the panel's width.
            EXPECT_EQ(item.clip->width, panelRt.canvasRect().width);
        }
    };
    check("as built");
    // This shifts the transform directly, so a walk that relied on layout changes alone would draw
    // the children at their old place.
    panel.transform().setLocalPosition(panel.transform().localPosition() + engine::Vec3{17, 0, 0});
    rowRt.setSizeDelta({-30, 60});
    check("after moves");
}

// A plan kept from frame to frame must give what a fresh one gives after every kind of
// change to the tree, its components and their switches.
TEST_F(RenderTest, KeptDrawPlanMatchesAFreshOneThroughTreeChanges) {
    auto& panel = engine::CreateUIObject(scene(), "panel", canvas());
    engine::Stretch(*panel.GetComponent<engine::RectTransform>());
    auto& back = engine::CreateImage(scene(), "back", panel, {0.2f, 0.3f, 0.4f, 1});
    auto& label = engine::CreateText(scene(), "label", panel, "hello");
    auto& button = engine::CreateButton(scene(), "button", canvas(), "go");
    auto& other = engine::CreateUIObject(scene(), "other", canvas());
    engine::CanvasGroup* group = nullptr;

    // Images and texts are compared by address: both plans must point at the same graphics, not at
    // ones that look alike.
    const auto same = [](const engine::UiDrawItem& a, const engine::UiDrawItem& b) {
        return a.image == b.image && a.text == b.text && a.rect == b.rect && a.color == b.color &&
               a.clip == b.clip && a.scale == b.scale;
    };
    engine::UiDrawPlan kept;
    // The changes build on each other and their order matters. The group must be added before it
    // is faded or disabled, since its pointer is null until then, and the label moves under
    // "other" before the panel is destroyed, so the later steps can still use it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"as built", [] {}},
        {"image added", [&] { engine::CreateImage(scene(), "added", panel); }},
        {"moved to the front", [&] { back.gameObject().SetAsLastSibling(); }},
        {"switched off", [&] { label.gameObject().SetActive(false); }},
        {"switched on", [&] { label.gameObject().SetActive(true); }},
        {"group added", [&] { group = &panel.AddComponent<engine::CanvasGroup>(); }},
        {"group faded", [&] { group->alpha = 0.5f; }},
        {"group disabled", [&] { group->setEnabled(false); }},
        {"mask added", [&] { panel.AddComponent<engine::RectMask>(); }},
        {"moved elsewhere", [&] { label.gameObject().SetParent(&other); }},
        {"control disabled", [&] { button.interactable = false; }},
        {"control retargeted", [&] { button.targetGraphic = &label; }},
        {"graphic disabled", [&] { back.setEnabled(false); }},
        {"text emptied", [&] { label.text.clear(); }},
        {"object destroyed", [&] { scene().Destroy(panel); }},
        {"freed after a frame", [&] { step(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        // A new plan has no memory of earlier frames and so serves as the reference for the kept
        // one.
        const std::vector<engine::UiDrawList> want = engine::UiDrawPlan().Build(scene());
        const std::vector<engine::UiDrawList>& got = kept.Build(scene());
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t c = 0; c < want.size(); ++c) {
            ASSERT_EQ(got[c].items.size(), want[c].items.size());
            for (std::size_t i = 0; i < want[c].items.size(); ++i)
                EXPECT_TRUE(same(got[c].items[i], want[c].items[i])) << "item " << i;
        }
    }
}

TEST(SpriteLibrary, IndexesTheArtFolder) {
    const delve::testing::TempDir dir("delve-art");
    // Just enough of a PNG for its size: signature and the IHDR chunk's width and height.
    auto png = [](const std::filesystem::path& p, unsigned char w, unsigned char h) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                        'I',  'H', 'D', 'R', 0,    0,    0,    w,    0, 0, 0, h};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
    };
    png(dir / "icons" / "potion_1.png", 32, 32);
    png(dir / "ui" / "panel.png", 24, 24);
    png(dir / "ui" / "textsprites.png", 128, 32);
    png(dir / "anim" / "bat_2" / "0.png", 32, 32);
    png(dir / "anim" / "bat_2" / "1.png", 32, 32);
    png(dir / "anim" / "bat_2" / "10.png", 32, 32);  // not after 1: frames run 0, 1, 2, ...
    // These files go into folders that the png calls above created, so they have to come after
    // them.
    std::ofstream(dir / "anim" / "bat_2" / "anim.json") << R"({"fps": 4, "loop": false})";
    std::ofstream(dir / "ui" / "slices.json") << R"({"panel": 6})";
    std::ofstream(dir / "ui" / "broken.png") << "not a png";

    const auto lib = engine::SpriteLibrary::Load(dir.path());
    ASSERT_NE(lib.Find("icons", "potion_1"), nullptr);
    EXPECT_EQ(lib.Find("panel")->border.left, 6.0f);
    EXPECT_EQ(lib.Find("broken"), nullptr);
    EXPECT_EQ(lib.Get("missing").name, "missing");  // drawn as a rectangle
    const auto* clip = lib.FindClip("bat_2");
    ASSERT_NE(clip, nullptr);
    // Frame 2 is missing, so counting stops after 0 and 1 and "10.png" is not used.
    EXPECT_EQ(clip->frames.size(), 2U);
    EXPECT_FALSE(clip->loop);
    EXPECT_EQ(clip->fps, 4.0f);
    EXPECT_EQ(lib.Controller("bat_2")->clips.size(), 1U);
    // Sprite 13 is the second row's sixth cell.
    const auto crystal = lib.TextSprite(13);
    // Cells are 16 pixels wide and the sheet is 128, which makes 8 to a row: 13 is row 1, column
    // 5, hence x 80 and y 16. Two rows hold 16 cells, so 15 is the last valid number.
    EXPECT_EQ(crystal.region, (engine::Rect{80, 16, 16, 16}));
    EXPECT_FALSE(lib.TextSprite(16));

    // The index the content tools write for these files describes the very same library.
    const auto slices = engine::ReadSlices(dir / "ui" / "slices.json");
    // A clip line gives name, rate, loop flag and then a width and height for each frame, here two
    // frames of 32 by 32. Comments and blank lines are skipped, and borders come from the slices,
    // as the index has none.
    const std::string index =
        "# sizes\n"
        "sprite\ticons\tpotion_1\t32\t32\n"
        "sprite\tui\tpanel\t24\t24\n"
        "sprite\tui\ttextsprites\t128\t32\n"
        "\n"
        "clip\tbat_2\t4\t0\t32\t32\t32\t32\n";
    const auto indexed = engine::ReadArtIndex(index, dir.path(), slices);
    ASSERT_TRUE(indexed.has_value());
    EXPECT_TRUE(*indexed == lib);

    // A start takes the index at its word; one it cannot read counts for nothing.
    std::ofstream(dir / "index.txt") << "sprite\ticons\tpotion_1\t64\t64\n";
    // The file itself is 32 wide, so 64 shows that the index was used and the image not measured.
    EXPECT_EQ(engine::SpriteLibrary::Load(dir.path()).Find("potion_1")->width, 64);
    for (const char* bad : {"sprite\ticons\tpotion_1\t0\t64\n", "sprite\ticons\tpotion_1\t64\n",
                            "sprite\ticons\tpotion_1\t64\t64\textra\n", "clip\tbat_2\t4\t1\t32\n",
                            "clip\tbat_2\tfast\t1\t32\t32\n", "clip\tbat_2\t4\tyes\t32\t32\n",
                            "picture\ticons\tpotion_1\t64\t64\n"}) {
        // The temporary stream closes at the end of this statement, so the line is on disk before
        // Load reads it. Each bad index must lead back to reading the folder, with the same
        // library as at first.
        std::ofstream(dir / "index.txt") << bad;
        EXPECT_TRUE(engine::SpriteLibrary::Load(dir.path()) == lib) << bad;
    }
}

}  // namespace
