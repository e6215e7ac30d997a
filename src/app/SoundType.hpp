#pragma once

#include "lang/EnumNames.hpp"

namespace delve {

// The game's sound effects; the number is the index of the clip in soundPlayer::soundList.
enum class SoundType {
    sword = 0,
    stair = 1,
    coin = 2,
    box = 3,
    heal = 4,
    food = 5,
    fire = 6,
    ice = 7,
    thunder = 8,
    book = 9,
    arrow = 10,
    powerUp = 11,
};

template <>
struct EnumNames<SoundType> {
    static constexpr std::array<std::string_view, 12> names{"sword",   "stair", "coin",  "box",
                                                            "heal",    "food",  "fire",  "ice",
                                                            "thunder", "book",  "arrow", "powerUp"};
    static constexpr std::string_view typeName = "SoundType";
};

}  // namespace delve
