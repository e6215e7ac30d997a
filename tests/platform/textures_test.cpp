/*
 * Checks that Textures tells pictures apart by the path's text and not by where the path object
 * lies in memory. The test writes small PNGs of different widths, loads them through a software
 * renderer and recognises each by its width or its pointer.
 */
#include "platform/sdl/Textures.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/Log.hpp"
#include "platform/OwnedSurface.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Writes a blank picture of `w` × `h` pixels to `path`.
void WritePng(const fs::path& path, int w, int h) {
    const delve::testing::OwnedSurface s =
        delve::testing::MakeSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(s) << SDL_GetError();
    ASSERT_EQ(IMG_SavePNG(s.get(), path.string().c_str()), 0) << IMG_GetError();
}

int WidthOf(SDL_Texture* texture) {
    // Stays 0 if SDL cannot query the texture, so a null one fails the width check.
    int w = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr);
    return w;
}

TEST(Textures, APathMadeWhereAnotherWasGetsItsOwnPicture) {
    delve::testing::TempDir dir{"delve-textures"};
    WritePng(dir.path() / "two.png", 2, 2);
    WritePng(dir.path() / "five.png", 5, 5);
    const delve::testing::OwnedSurface target =
        delve::testing::MakeSurface(8, 8, SDL_PIXELFORMAT_ARGB8888);
    // Draws into `target`, so it is declared after it and destroyed before it; `textures` in turn
    // goes before the renderer it uses.
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(
        SDL_CreateSoftwareRenderer(target.get()), SDL_DestroyRenderer);
    ASSERT_TRUE(renderer) << SDL_GetError();
    engine::Log log;
    delve::sdl::Textures textures(*renderer, log);

    // One place that holds a path, then another: the second lives at the first's address.
    std::optional<fs::path> held(dir.path() / "two.png");
    SDL_Texture* two = textures.Get(*held);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(textures.Get(*held), two);
    // emplace builds the new path in the optional's own storage, so a cache keyed by address would
    // return the 2-pixel picture here.
    held.emplace(dir.path() / "five.png");
    SDL_Texture* five = textures.Get(*held);
    EXPECT_EQ(WidthOf(five), 5);
    EXPECT_EQ(textures.Get(fs::path(dir.path() / "two.png")), two) << "loaded once";
    held.emplace(dir.path() / "missing.png");
    EXPECT_EQ(textures.Get(*held), nullptr);
}

}  // namespace
