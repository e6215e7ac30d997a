#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/SpriteLibrary.hpp"

namespace engine {

// Name of the art folder's index: every picture's size and every animation's frames, so a
// start reads one file instead of opening each picture.
inline constexpr std::string_view kArtIndexFile = "index.txt";

// The library an art index describes, with paths under `artDir` and the nine-slice
// borders of `slices`: the same library SpriteLibrary::Scan finds when the index is
// current. Lines, fields split by tabs ('#' starts a comment line):
//   sprite FOLDER NAME WIDTH HEIGHT      a picture FOLDER/NAME.png
//   clip NAME FPS LOOP W0 H0 W1 H1 ...   anim/NAME/0.png, 1.png, ...; FPS, LOOP "-" if unset
// nullopt when any line is malformed.
std::optional<SpriteLibrary> ReadArtIndex(std::string_view text,
                                          const std::filesystem::path& artDir,
                                          const std::map<std::string, SpriteBorder>& slices);

}  // namespace engine
