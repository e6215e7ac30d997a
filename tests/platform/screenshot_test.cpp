/*
 * Draws scenes to PNG files without a window, loads them back and judges them by picture size and
 * by the colours of chosen pixels. The tests that call RenderScreenshot pass hooks that register a
 * scene named "title", so the colours to expect can be worked out by hand. One test checks only
 * the arithmetic of GameArea, and the last runs the built program through the shell. Scenes are
 * laid out in canvas units and checked in pixels: a 540 × 960 picture shows 270 × 480 units, so
 * one unit is two pixels, and y counts down from the top in the picture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "platform/sdl/FrameRenderer.hpp"
#include "platform/sdl/FrontEnd.hpp"
#include "support/TempDir.hpp"
#include "support/TestPaths.hpp"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, since gtest builds a new fixture object per test. Pictures,
// sprite files and the data folder go below it, so tests cannot read each other's output.
class Screenshot : public ::testing::Test {
  protected:
    [[nodiscard]] const fs::path& dir() const { return dir_.path(); }

    // Renders the title scene `hooks` build into `name` in the folder and reads it back;
    // the caller frees `png`.
    void Shoot(const char* name, const delve::sdl::FrontEndHooks& hooks, SDL_Surface*& png) {
        // A failed ASSERT only returns from this function, not from the test, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE. It also needs a void function, which is why the surface
        // comes back through a reference.
        delve::sdl::ScreenshotRequest req;
        req.output = dir() / name;
        req.dataDir = dir() / "data";
        std::string error;
        ASSERT_TRUE(delve::sdl::RenderScreenshot(req, hooks, error)) << error;
        png = IMG_Load(req.output.string().c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
    }

  private:
    delve::testing::TempDir dir_{"delve-shot"};
};

// The colour of pixel (x, y) as 0xRRGGBB.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    // Rows are `pitch` bytes apart, which can be more than width times pixel size, so the step has
    // to be taken in bytes.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 px = 0;
    std::memcpy(&px, row + x * s->format->BytesPerPixel, sizeof px);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    // Goes through the surface's own format, so the result has the same channel order whatever
    // layout IMG_Load chose.
    SDL_GetRGB(px, s->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | Uint32{b};
}

// Covers the plain path from scene to file: picture size, layout up to the edges, text with Latin,
// Chinese and Korean letters, and the error for a scene that is not registered.
TEST_F(Screenshot, RendersASmallSceneOffscreenToAPortraitPng) {
    delve::sdl::FrontEndHooks hooks;
    hooks.registerScenes = [](engine::SceneManager& scenes) {
        scenes.Register("title", [](engine::Scene& scene) {
            auto& cam = scene.CreateObject("cam").AddComponent<engine::Camera>();
            cam.backgroundColor = {0, 0, 1, 1};
            engine::GameObject& canvas = engine::CreateCanvas(scene);
            // A red band across the top quarter, and a line of text in the middle.
            engine::Image& band = engine::CreateImage(scene, "band", canvas, {1, 0, 0, 1});
            // The four numbers are insets from the left, top, right and bottom. A bottom inset of
            // 360 leaves 480 - 360 = 120 units, or 240 pixels, so the checks below find red at y =
            // 230 and blue at y = 250.
            engine::Stretch(*band.gameObject().GetComponent<engine::RectTransform>(), 0, 0, 0, 360);
            engine::Text& t = engine::CreateText(scene, "t", canvas, "Delve 地下城 던전", 24);
            t.alignment = engine::TextAnchor::middleCenter;
        });
    };
    delve::sdl::ScreenshotRequest req;
    req.output = dir() / "shot.png";
    req.dataDir = dir() / "data";
    req.frames = 2;
    std::string error;
    ASSERT_TRUE(delve::sdl::RenderScreenshot(req, hooks, error)) << error;

    SDL_Surface* png = IMG_Load(req.output.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // The picture fills the window: no bars, the band reaches the top edge.
    EXPECT_EQ(PixelAt(png, 270, 0), 0xFF0000U);
    EXPECT_EQ(PixelAt(png, 270, 230), 0xFF0000U);
    EXPECT_EQ(PixelAt(png, 270, 250), 0x0000FFU);
    EXPECT_EQ(PixelAt(png, 10, 959), 0x0000FFU);
    EXPECT_EQ(PixelAt(png, 10, 700), 0x0000FFU);
    // The text put more than the background colour into its line.
    std::set<Uint32> colours;
    // The middle of the picture is (270, 480), and this samples 340 × 40 pixels around it. Without
    // text there would be one colour, and with hard-edged text two, so asking for more than 10
    // also asks for blended glyph edges.
    for (int x = 100; x < 440; ++x) {
        for (int y = 460; y < 500; ++y)
            colours.insert(PixelAt(png, x, y));
    }
    EXPECT_GT(colours.size(), 10U);
    SDL_FreeSurface(png);

    // The hooks register only "title", so this name is unknown. The render must report failure and
    // name the scene in the error.
    req.scene = "howto";
    EXPECT_FALSE(delve::sdl::RenderScreenshot(req, hooks, error));
    EXPECT_NE(error.find("howto"), std::string::npos);
}

// Runs a script of timed actions against the scene. The shot at 0.1 must show the band before the
// tap at 0.2, and the picture in `output` must show it afterwards, so one run gives a red file and
// a green one.
TEST_F(Screenshot, AScriptPlaysFirstAndItsShotsCatchTheMomentBetween) {
    delve::sdl::FrontEndHooks hooks;
    hooks.registerScenes = [](engine::SceneManager& scenes) {
        scenes.Register("title", [](engine::Scene& scene) {
            engine::GameObject& canvas = engine::CreateCanvas(scene);
            engine::Image& band = engine::CreateImage(scene, "band", canvas, {1, 0, 0, 1});
            engine::Button& paint = engine::CreateButton(scene, "paintBtn", canvas, "paint");
            engine::CenterWithSize(*paint.gameObject().GetComponent<engine::RectTransform>(),
                                   {40, 40});
            // Capturing the reference binds the listener to the Image itself, not to the local
            // name, so it still works after this builder has returned, for as long as the scene
            // keeps the image.
            paint.onClick.AddListener([&band] { band.color = {0, 1, 0, 1}; });
        });
    };
    delve::sdl::ScreenshotRequest req;
    req.output = dir() / "after.png";
    req.dataDir = dir() / "data";
    const fs::path before = dir() / "before.png";
    req.script = delve::ReadScript("0.1 shot " + before.string() + "\n0.2 tap paintBtn\n").actions;
    std::ostringstream report;
    req.report = &report;
    std::string error;
    ASSERT_TRUE(delve::sdl::RenderScreenshot(req, hooks, error)) << error;
    const auto r = nlohmann::json::parse(report.str());
    EXPECT_EQ(r["scene"], "title");
    EXPECT_EQ(r["ui"][1]["path"], "paintBtn");
    EXPECT_EQ(r["ui"][1]["text"], "paint");
    // The report goes to a local stream through a pointer; clearing it keeps the later run from
    // adding a second report.
    req.report = nullptr;
    for (const auto& [file, colour] :
         {std::pair{before, 0xFF0000U}, std::pair{req.output, 0x00FF00U}}) {
        SDL_Surface* png = IMG_Load(file.string().c_str());
        ASSERT_NE(png, nullptr) << file;
        EXPECT_EQ(png->h, 960);
        // This pixel lies well away from the button, which takes 80 × 80 pixels around the middle
        // (x 230 to 310, y 440 to 520), so it shows the band's colour alone.
        EXPECT_EQ(PixelAt(png, 20, 200), colour) << file;
        SDL_FreeSurface(png);
    }

    req.script = delve::ReadScript("0.1 tap paintBtn\n0.2 tap eraseBtn\n").actions;
    EXPECT_FALSE(delve::sdl::RenderScreenshot(req, hooks, error));
    EXPECT_NE(error.find("line 2: tap \"eraseBtn\" is missing"), std::string::npos) << error;
}

// A sliced image is drawn in pieces cut at its borders. When the cuts fall between pixels,
// rounding each piece by itself could leave a thin gap, so 64 panels with slightly different
// offsets and widths are scanned for any pixel that is not white.
TEST_F(Screenshot, NineSlicedImagesAtFractionalPlacesShowNoSeams) {
    // A plain white picture with borders, so any gap between its slices shows the blue.
    const fs::path art = dir() / "panel.png";
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_ARGB8888);
    // SDL_MapRGB sets full alpha in a format that has an alpha channel, so the picture is opaque
    // and the blue can only show where nothing was drawn.
    SDL_FillRect(white, nullptr, SDL_MapRGB(white->format, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(white, art.string().c_str()), 0);
    SDL_FreeSurface(white);
    // Borders of 4 on a 12 × 12 picture cut it into nine pieces of 4 × 4.
    const engine::Sprite sprite{"panel", art, 12, 12, {}, {4, 4, 4, 4}};
    // The canvas is 480 units high and as wide as the 540 × 960 picture makes it.
    constexpr float kCanvasWidth = 270.0f;
    // Rows of panels whose edges fall at many different places between pixels.
    struct Panel {
        float left, bottom, width;
    };
    std::vector<Panel> panels;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Columns are 33 units apart and the widest panel is 25 + 63 × 0.037 = 27.331, so
            // neighbours never touch. The last one ends at 232.791 + 27.331 = 260.122, still
            // inside the 270 units of the canvas.
            panels.push_back(
                {1.0f + static_cast<float>(col) * 33.0f + static_cast<float>(row) * 0.113f,
                 20.0f + static_cast<float>(row) * 55.0f,
                 25.0f + static_cast<float>(row * 8 + col) * 0.037f});
        }
    }
    delve::sdl::FrontEndHooks hooks;
    // The lambdas hold `panels` and `sprite` by reference, so both must live until Shoot has
    // returned.
    hooks.registerScenes = [&](engine::SceneManager& scenes) {
        scenes.Register("title", [&](engine::Scene& scene) {
            auto& cam = scene.CreateObject("cam").AddComponent<engine::Camera>();
            cam.backgroundColor = {0, 0, 1, 1};
            engine::GameObject& canvas = engine::CreateCanvas(scene);
            for (const Panel& p : panels) {
                engine::Image& img =
                    engine::CreateImage(scene, "panel", canvas, engine::Color::white(), sprite);
                img.type = engine::Image::Type::sliced;
                // Top inset and bottom inset together leave a height of 40 units, and the left and
                // right insets leave exactly `width`.
                engine::Stretch(*img.gameObject().GetComponent<engine::RectTransform>(), p.left,
                                480.0f - p.bottom - 40.0f, kCanvasWidth - p.left - p.width,
                                p.bottom);
            }
        });
    };
    SDL_Surface* png = nullptr;
    ASSERT_NO_FATAL_FAILURE(Shoot("slices.png", hooks, png));
    const float scale = 960.0f / 480.0f;
    int seams = 0;
    for (const Panel& p : panels) {
        // Scans one row through the middle of the panel, 20 units above its bottom, which crosses
        // the upright cuts. For the first panel that is y = 960 - 80 = 880. It covers pixels 2 to
        // 52, and the scan takes x = 4 to 50, leaving out the outer edges, where a partly covered
        // pixel would be no seam.
        const int y = 960 - static_cast<int>((p.bottom + 20.0f) * scale);
        for (int x = static_cast<int>(p.left * scale) + 2;
             x < static_cast<int>((p.left + p.width) * scale) - 1; ++x) {
            if (PixelAt(png, x, y) != 0xFFFFFFU) ++seams;
        }
    }
    EXPECT_EQ(seams, 0);
    SDL_FreeSurface(png);
}

// Checks that the alpha of a picture is kept when it is stretched and tinted, and that a picture
// without transparency hides what lies below it.
TEST_F(Screenshot, StretchedAndTintedPicturesBlendOverWhatIsUnderThemUnlessOpaque) {
    // 4 × 4 pictures stretched and tinted: one white at half alpha, one opaque white.
    const auto picture = [&](const char* name, Uint8 alpha) {
        const fs::path art = dir() / name;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, alpha));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda has to
        // return a Sprite.
        EXPECT_EQ(IMG_SavePNG(s, art.string().c_str()), 0);
        SDL_FreeSurface(s);
        return engine::Sprite{name, art, 4, 4, {}, {}};
    };
    const engine::Sprite half = picture("half.png", 128);
    const engine::Sprite solid = picture("solid.png", 255);
    delve::sdl::FrontEndHooks hooks;
    hooks.registerScenes = [&](engine::SceneManager& scenes) {
        scenes.Register("title", [&](engine::Scene& scene) {
            auto& cam = scene.CreateObject("cam").AddComponent<engine::Camera>();
            cam.backgroundColor = {0, 0, 1, 1};
            engine::GameObject& canvas = engine::CreateCanvas(scene);
            // Red at half alpha over everything, white at half alpha over the left third,
            // opaque green over the right third.
            const struct {
                engine::Sprite sprite;
                engine::Color tint;
                // Insets from the canvas edges in units. With 0 and 180 the band covers units 0 to
                // 90, which is pixels 0 to 180; with 180 and 0 it covers pixels 360 to 540.
                float left, right;
            } bands[] = {{half, {1, 0, 0, 1}, 0, 0},
                         {half, engine::Color::white(), 0, 180},
                         {solid, {0, 1, 0, 1}, 180, 0}};
            // The order of the array matters: the white band has to be blended over the red one.
            // The other way round the left third would come out with a different colour.
            for (const auto& b : bands) {
                engine::Image& img = engine::CreateImage(scene, "band", canvas, b.tint, b.sprite);
                engine::Stretch(*img.gameObject().GetComponent<engine::RectTransform>(), b.left, 0,
                                b.right, 0);
            }
        });
    };
    SDL_Surface* png = nullptr;
    ASSERT_NO_FATAL_FAILURE(Shoot("bands.png", hooks, png));
    // Blending may round either way.
    const auto near = [](Uint32 got, Uint32 want) {
        // Compares one byte at a time, since a difference of 1 in red is 65536 in the packed
        // number and a tolerance on the whole would mean nothing.
        for (int shift = 0; shift <= 16; shift += 8) {
            const int g = static_cast<int>((got >> shift) & 0xFFU);
            const int w = static_cast<int>((want >> shift) & 0xFFU);
            if (std::abs(g - w) > 2) return false;
        }
        return true;
    };
    // Red at alpha 128 over blue gives 128, 0, 127, the 0x80007F of the middle third. White at
    // alpha 128 over that gives red 128 + 128 × 127 / 255 ≈ 192, green 128 and blue 128 + 127 ×
    // 127 / 255 ≈ 191, hence 0xC080BF.
    EXPECT_PRED2(near, PixelAt(png, 90, 480), 0xC080BFU);
    EXPECT_PRED2(near, PixelAt(png, 270, 480), 0x80007FU);
    // Full alpha leaves nothing to round, so this one is compared exactly.
    EXPECT_EQ(PixelAt(png, 450, 480), 0x00FF00U);
    SDL_FreeSurface(png);
}

// Outside the two limits the area is cut to the nearer one and centred. 1000 × 800 allows a width
// of 800 × 3 / 4 = 600, with (1000 - 600) / 2 = 200 on each side; 540 × 1400 allows a height of
// 540 × 21 / 9 = 1260, with 70 above and below.
TEST(GameArea, UprightShapesFromThreeByFourToNineByTwentyOneAreUsedWhole) {
    struct Case {
        int w, h;
        SDL_Rect area;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // the default window
        {600, 800, {0, 0, 600, 800}},     // 3:4
        {900, 2100, {0, 0, 900, 2100}},   // 9:21
        {1000, 800, {200, 0, 600, 800}},  // wider than 3:4: bars left and right
        {540, 1400, {0, 70, 540, 1260}},  // taller than 9:21: bars above and below
    };
    for (const Case& c : cases) {
        const SDL_Rect a = delve::sdl::FrameRenderer::GameArea(c.w, c.h);
        EXPECT_EQ(a.x, c.area.x) << c.w << "x" << c.h;
        EXPECT_EQ(a.y, c.area.y) << c.w << "x" << c.h;
        EXPECT_EQ(a.w, c.area.w) << c.w << "x" << c.h;
        EXPECT_EQ(a.h, c.area.h) << c.w << "x" << c.h;
    }
}

TEST_F(Screenshot, TheBinaryWritesOneOfEverySceneWithoutADisplay) {
    // Each scene at another of the shapes the screen fills: 9:16, 3:4, 9:21.
    const std::tuple<std::string, int, int> runs[] = {
        {"title", 540, 960}, {"howto", 600, 800}, {"main", 450, 1050}};
    for (const auto& [scene, w, h] : runs) {
        SCOPED_TRACE(scene);
        const fs::path out = dir() / (scene + ".png");
        // Unsetting the display variables and SDL's driver choice makes the program manage without
        // a screen even on a developer's desktop. The paths are in single quotes for the shell,
        // and the three runs share one data folder.
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                std::string(delve::test::DelveBinary()) + "' --screenshot '" +
                                out.string() + "' --scene " + scene + " --frames 3 --size " +
                                std::to_string(w) + "x" + std::to_string(h) + " --data-dir '" +
                                (dir() / "d").string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        SDL_Surface* png = IMG_Load(out.string().c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->w, w);
        EXPECT_EQ(png->h, h);
        std::set<Uint32> colours;
        // The real scenes have no colours fixed here, so a coarse grid is sampled instead. More
        // than 20 different colours rules out a blank or nearly blank picture, and leaving out the
        // top and bottom 100 rows makes the middle count.
        for (int y = 100; y < h - 100; y += 7) {
            for (int x = 0; x < w; x += 7)
                colours.insert(PixelAt(png, x, y));
        }
        EXPECT_GT(colours.size(), 20U);
        SDL_FreeSurface(png);
    }
}

}  // namespace
