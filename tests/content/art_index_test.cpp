#include <gtest/gtest.h>

#include <filesystem>

#include "app/BuildPaths.hpp"
#include "engine/platform/FileIO.hpp"
#include "engine/render/ArtIndex.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace {

// The shipped index must say what the pictures themselves say, or the game would draw
// with sizes that are no longer true.
TEST(ArtIndex, ShippedIndexMatchesThePictures) {
    const std::filesystem::path art = std::filesystem::path(delve::build::SourceDataDir()) / "art";
    const auto text = engine::ReadFile(art / engine::kArtIndexFile);
    ASSERT_TRUE(text.has_value()) << "data/art has no index";
    const auto indexed =
        engine::ReadArtIndex(*text, art, engine::ReadSlices(art / "ui" / "slices.json"));
    ASSERT_TRUE(indexed.has_value()) << "data/art/index.txt does not read";
    const auto scanned = engine::SpriteLibrary::Scan(art);
    EXPECT_TRUE(*indexed == scanned)
        << "data/art/index.txt is out of date: run python3 tools/content/art_index.py";
    // Spelled alike too, not only equal as paths: log lines name the same files.
    EXPECT_EQ(indexed->Find("icons", "potion_1")->path.get().native(),
              scanned.Find("icons", "potion_1")->path.get().native());
    EXPECT_EQ(indexed->FindClip("hero_walk")->frames.at(1).path.get().native(),
              scanned.FindClip("hero_walk")->frames.at(1).path.get().native());
}

}  // namespace
