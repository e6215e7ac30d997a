#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/Content.hpp"

namespace engine {
class SpriteLibrary;
}

namespace delve {

// Every rule the game relies on in its content, as a list of violations (empty when the
// content is sound). Each message names the record or row and the field at fault.
std::vector<std::string> CheckContent(const Content& content);

// That every picture the content names exists under `artDir` (icons/<img>.png,
// anim/<image>/0.png, anim/swing_<kind>/0.png, fx/<name>.png), so nothing falls back to
// the empty sprite. Kept apart because the art is drawn from the content afterwards.
std::vector<std::string> CheckArt(const Content& content, const std::filesystem::path& artDir);
// The same rule against the pictures of an art library loaded from that folder: what the game
// will draw with. Same messages; a file that is there but no PNG counts as missing.
std::vector<std::string> CheckArt(const Content& content, const engine::SpriteLibrary& art);

}  // namespace delve
