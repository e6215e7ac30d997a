#pragma once

#include <string>
#include <string_view>

#include "core/SingletonComponent.hpp"

namespace delve {

// The text lookup of the game: every word the player reads comes through getLang.
class UtilityMgr : public SingletonComponent<UtilityMgr> {
  public:
    // The text of `id` in the current language; the id itself when anything is missing.
    std::string getLang(std::string_view id);
};

// Shorthand for UtilityMgr's lookup from anywhere in the main scene; the id itself when the
// manager is missing.
std::string getLang(std::string_view id);

}  // namespace delve
