/*
 * Checks that redrawing only part of a frame gives the same picture as redrawing all of it. The
 * first test runs the real game and hands each frame to two renderers, one that repaints only
 * changes and one that is made to repaint everything, and compares their pictures. The second
 * compares opaque copies made with and without blending. The others give DirtyRects pairs of small
 * draw lists and check which rectangles it wants redrawn.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "dungeon/BattleMgr.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/OwnedSurface.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/FrameRenderer.hpp"
#include "platform/sdl/GameHost.hpp"
#include "support/TempDir.hpp"

namespace {

using delve::sdl::DrawCmd;
using delve::sdl::DrawList;

// A software renderer drawing into a picture of its own.
struct Target {
    // The surface is declared before the renderer because the renderer is created on it; members
    // are destroyed in reverse order, so the renderer also goes first.
    delve::testing::OwnedSurface surface =
        delve::testing::MakeSurface(540, 960, SDL_PIXELFORMAT_ARGB8888);
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
};

// Index of the first row where the two pictures differ, or -1.
int FirstDifferentRow(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        if (std::memcmp(ra, rb, static_cast<std::size_t>(a.w) * 4) != 0) return y;
    }
    return -1;
}

TEST(RetainedFrame, RedrawingOnlyWhatChangedPaintsWhatAWholeRedrawPaints) {
    // SDL picks its video driver during SDL_Init, so the hint has to come first. The offscreen
    // driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    delve::testing::TempDir dir{"delve-retained"};
    delve::GameConfig config;
    config.contentDir = delve::build::SourceDataDir();
    config.syncSaves = false;
    // A full inventory, so its list has rows to tap and scroll past.
    config.debugCommands = {"getAllRareItem"};
    std::ostringstream err;
    ASSERT_TRUE(delve::LoadGameData(config, dir.path(), err)) << err.str();
    delve::sdl::FrontEndHooks hooks;
    // The lambda keeps a reference to `config`, which is declared outside the block below and so
    // outlives the host.
    hooks.registerScenes = [&config](engine::SceneManager& scenes) {
        delve::RegisterScenes(scenes, config);
    };
    {
        // The host, the renderers and their pictures live in this inner block so that they are
        // destroyed before SDL_Quit.
        delve::sdl::GameHost host(dir.path(), config, hooks, std::make_unique<engine::NullMixer>());
        engine::Engine& engine = host.engine();
        const SDL_Rect area{0, 0, 540, 960};
        host.platform().setScreenSize({540, 960});
        Target kept;
        Target whole;
        ASSERT_TRUE(kept.renderer && whole.renderer) << SDL_GetError();
        // Only this one blends copies at partial alpha by hand; the other leaves them all
        // to the renderer.
        delve::sdl::FrameRenderer changes(*kept.renderer, engine.log(), "ja", host.sprites(),
                                          SDL_PIXELFORMAT_ARGB8888, kept.surface.get());
        delve::sdl::FrameRenderer everything(*whole.renderer, engine.log(), "ja", host.sprites(),
                                             SDL_PIXELFORMAT_ARGB8888);
        engine.scenes().LoadScene("main");
        // The battle runs throughout; pages open over it, change and close again, and an
        // item's actions open over the inventory. The screen fades out and in to the next
        // floor over the battle while a page opens.
        const std::vector<std::pair<int, std::string>> taps{{20, "footerBtn1"},  {40, "footerBtn2"},
                                                            {60, "footerBtn4"},  {80, "footerBtn0"},
                                                            {100, "footerBtn1"}, {120, "itemBtn0"}};
        std::size_t next = 0;
        bool partial = false;
        bool veiled = false;
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == 85) delve::BattleMgr::Inst()->fadeOutIn(true);
            // Only the next tap is looked at, so the frames in `taps` have to rise: an entry whose
            // frame had already passed would hold up those after it.
            if (next < taps.size() && taps[next].first == frame) {
                const auto tap =
                    engine.scenes().active()->system<engine::UiSystem>().Tap(taps[next].second);
                EXPECT_EQ(tap.fault, engine::TapResult::Fault::none) << taps[next].second;
                ++next;
            }
            // The game moves on once per round, before either renderer draws, so both show the
            // same state.
            engine.Step(engine.frameSeconds());
            changes.Draw(engine.scenes().active(), area);
            // This makes the renderer give up what it knows of the last frame, so that it serves
            // as the full redraw to compare with.
            everything.Invalidate();
            everything.Draw(engine.scenes().active(), area);
            const auto& drawn = changes.drawnRects();
            // An empty list means that nothing had to be redrawn. Without this check the test
            // would also pass for a renderer that repaints the whole 540 x 960 area on every
            // frame.
            partial = partial || drawn.empty() || drawn.front().w * drawn.front().h < 540 * 960;
            // Checked after each frame, because the kept picture carries a wrong pixel along until
            // something paints over it, and the frame number then shows where it began.
            ASSERT_EQ(FirstDifferentRow(*kept.surface, *whole.surface), -1) << "frame " << frame;
            const float fade = delve::BattleMgr::Inst()->fadeImg->color.a;
            // Only values strictly between 0 and 1 count, since a fade at either end does not draw
            // at partial alpha.
            veiled = veiled || (fade > 0.0f && fade < 1.0f);
        }
        EXPECT_TRUE(partial) << "some frames redraw less than the whole area";
        EXPECT_TRUE(veiled) << "some frames are seen through the fade";
    }
    SDL_Quit();
}

// Opaque copies of our own are drawn without blending: in the screenshots' format that must
// paint every byte as blending does, in the window's every colour byte.
TEST(RetainedFrame, AnOpaqueCopyPaintsWhatItsBlendPaints) {
    const auto make = [](Uint32 format) { return delve::testing::MakeSurface(256, 64, format); };
    // RGB888 has no alpha and its top byte is unused, so the mask leaves that byte out; ARGB8888
    // is compared in full.
    for (const auto& [format, compared] : {std::pair{SDL_PIXELFORMAT_ARGB8888, 0xFFFFFFFFU},
                                           std::pair{SDL_PIXELFORMAT_RGB888, 0x00FFFFFFU}}) {
        const delve::testing::OwnedSurface src = make(SDL_PIXELFORMAT_ARGB8888);
        const delve::testing::OwnedSurface blended = make(format);
        const delve::testing::OwnedSurface copied = make(format);
        ASSERT_TRUE(src && blended && copied) << SDL_GetError();
        auto* s = static_cast<Uint32*>(src->pixels);
        auto* b = static_cast<Uint32*>(blended->pixels);
        auto* c = static_cast<Uint32*>(copied->pixels);
        // The fixed seed gives the same pixels on every run, so a failing index can be found
        // again.
        Uint32 seed = 7;
        for (int i = 0; i < 256 * 64; ++i) {
            seed = seed * 1664525U + 1013904223U;
            // Alpha is forced to 255 and the upper 24 bits of the seed become the colour:
            // 0x12345678 gives 0xFF123456.
            s[i] = 0xFF000000U | (seed >> 8U);
            // Both destinations start from the same noise, so a byte that only one of the two
            // copies writes would show up.
            b[i] = c[i] = seed * 2654435761U;
        }
        SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(src.get(), nullptr, blended.get(), nullptr);
        SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src.get(), nullptr, copied.get(), nullptr);
        for (int i = 0; i < 256 * 64; ++i)
            ASSERT_EQ(b[i] & compared, c[i] & compared)
                << SDL_GetPixelFormatName(format) << " " << i;
    }
}

// Builds a 100 x 100 frame with a black background and then `fills` in one colour. The background
// is the same in each frame, so only the fills can differ.
DrawList Frame(const std::vector<SDL_FRect>& fills, SDL_Color color = {9, 9, 9, 255}) {
    DrawList list;
    list.Reset(100, 100);
    list.Fill({0, 0, 100, 100}, {0, 0, 0, 255});
    for (const SDL_FRect& f : fills)
        list.Fill(f, color);
    return list;
}

// Whether `a` and `b` hold the same rectangles, in any order.
bool Same(std::vector<SDL_Rect> a, std::vector<SDL_Rect> b) {
    if (a.size() != b.size()) return false;
    const auto order = [](const SDL_Rect& l, const SDL_Rect& r) {
        return std::tie(l.x, l.y, l.w, l.h) < std::tie(r.x, r.y, r.w, r.h);
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SDL_RectEquals(&a[i], &b[i])) return false;
    }
    return true;
}

TEST(DirtyRects, CoverTheCallsTheFramesDoNotShare) {
    const SDL_Rect area{0, 0, 100, 100};
    const std::vector<SDL_FRect> base{{10, 10, 5, 5}, {50, 50, 5, 5}, {80, 10, 5, 5}};
    struct Case {
        const char* what;
        DrawList after;
        std::vector<SDL_Rect> dirty;
    };
    // Bounds count in whole pixels. The call moved to x 52.7 covers 52 to 57 and joins its old
    // place, 50 to 55, in one rectangle of x 50 and width 7. The shift to 10.4 and 10.9 stays
    // within the same pixels, so nothing is dirty. An added or removed call must not mark the
    // calls that follow it, although their positions in the list shift.
    const Case cases[] = {
        {"the same frame", Frame(base), {}},
        {"one call moved: where it was and where it is",
         Frame({{10, 10, 5, 5}, {52.7f, 50, 5, 5}, {80, 10, 5, 5}}),
         {{50, 50, 7, 5}}},
        {"one call added between others",
         Frame({{10, 10, 5, 5}, {30, 30, 4, 4}, {50, 50, 5, 5}, {80, 10, 5, 5}}),
         {{30, 30, 4, 4}}},
        {"one call gone", Frame({{10, 10, 5, 5}, {80, 10, 5, 5}}), {{50, 50, 5, 5}}},
        {"a colour changed",
         Frame(base, {9, 9, 8, 255}),
         {{10, 10, 5, 5}, {50, 50, 5, 5}, {80, 10, 5, 5}}},
        {"a call moved within a pixel changes nothing",
         Frame({{10.4f, 10.9f, 5.2f, 5}, {50, 50, 5, 5}, {80, 10, 5, 5}}),
         {}},
    };
    const DrawList before = Frame(base);
    for (const Case& c : cases) {
        // All cases start from the same `before`, so only the second list decides the outcome.
        const auto dirty = delve::sdl::DirtyRects(before.commands(), c.after.commands(), area, 8);
        EXPECT_TRUE(Same(dirty, c.dirty)) << c.what << ": " << dirty.size() << " rects";
    }
}

TEST(DirtyRects, ChangesUnderASharedOpaqueCallAreNotRedrawn) {
    const SDL_Rect area{0, 0, 100, 100};
    const SDL_Color cover{7, 7, 7, 255};
    const SDL_Color glass{7, 7, 7, 128};
    // A moving square, then a panel over its left half, then a dot on top.
    const auto frame = [&](float squareX, SDL_Color panel, float dotX) {
        DrawList list;
        list.Reset(100, 100);
        list.Fill({0, 0, 100, 100}, {0, 0, 0, 255});
        list.Fill({squareX, 10, 10, 10}, {200, 0, 0, 255});
        list.Fill({0, 0, 50, 100}, panel);
        list.Fill({dotX, 5, 2, 2}, {0, 200, 0, 255});
        return list;
    };
    // Tells DirtyRects which calls hide what lies beneath them; here a fill counts only at full
    // alpha, so `glass` does not.
    const auto opaque = [](const DrawCmd& c) { return c.color.a == 255; };
    struct Case {
        const char* what;
        DrawList before;
        DrawList after;
        std::vector<SDL_Rect> dirty;
    };
    // The panel ends at x 50. A square moving from 30 to 45 leaves a fully hidden place, which
    // needs no redraw, and arrives at 45 to 55, where it sticks out, so that whole new place is
    // dirty and not only the part past 50. Under glass both places show and join into x 10, width
    // 20. The dot's places at 20 and 30 do not touch, so they stay two rectangles.
    const Case cases[] = {
        {"moved under the panel", frame(10, cover, 60), frame(20, cover, 60), {}},
        {"moved out from under it: only where it shows",
         frame(30, cover, 60),
         frame(45, cover, 60),
         {{45, 10, 10, 10}}},
        {"under a panel that lets it show",
         frame(10, glass, 60),
         frame(20, glass, 60),
         {{10, 10, 20, 10}}},
        {"a change over the panel still shows",
         frame(10, cover, 20),
         frame(10, cover, 30),
         {{20, 5, 2, 2}, {30, 5, 2, 2}}},
    };
    for (const Case& c : cases) {
        const auto dirty =
            delve::sdl::DirtyRects(c.before.commands(), c.after.commands(), area, 8, opaque);
        EXPECT_TRUE(Same(dirty, c.dirty)) << c.what << ": " << dirty.size() << " rects";
    }
}

TEST(DirtyRects, ClipCutsTheBoundsAndTooManyChangesRedrawEverything) {
    const SDL_Rect area{0, 0, 100, 100};
    DrawList clipped;
    clipped.Reset(100, 100);
    const SDL_Rect clip{0, 0, 20, 20};
    // The clip applies to the fill that follows, so it has to be set first. The fill would reach
    // from 10 to 60 but is cut at 20, which leaves 10 x 10.
    clipped.SetClip(&clip);
    clipped.Fill({10, 10, 50, 50}, {1, 2, 3, 255});
    // Against an empty earlier frame the call counts as new, so its clipped bounds come back in
    // full.
    const auto dirty = delve::sdl::DirtyRects({}, clipped.commands(), area, 8);
    EXPECT_TRUE(Same(dirty, {{10, 10, 10, 10}}));

    std::vector<SDL_FRect> many;
    std::vector<SDL_FRect> moved;
    // The second frame has the same 400 squares two pixels lower, so the frames share none of
    // them. The x values repeat after 90 to stay inside the area.
    for (int i = 0; i < 400; ++i) {
        many.push_back({static_cast<float>(i % 90), 1, 1, 1});
        moved.push_back({static_cast<float>(i % 90), 3, 1, 1});
    }
    const auto all =
        delve::sdl::DirtyRects(Frame(many).commands(), Frame(moved).commands(), area, 8);
    // With this many differences the answer is the whole area as one rectangle and not a long list
    // of small ones.
    EXPECT_TRUE(Same(all, {area}));
}

}  // namespace
