#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace delve {

// One developer command as the panel, --debug and --script know it.
struct DebugCommand {
    std::string_view name;
    // Takes a whole-number argument.
    bool takesNumber;
    // The argument the developer panel starts with.
    int panelArg;
};

inline constexpr std::array<DebugCommand, 15> kDebugCommands{{
    {"AddExp", true, 1000},
    {"ForgeWeaponWithBook", true, 10},
    {"ForgeShieldWithBook", true, 10},
    {"goldenEggReward", false, 0},
    {"reviewReward", false, 0},
    {"manyGoldStone", false, 0},
    {"zeroGoldStone", false, 0},
    {"getEggAndBook", false, 0},
    {"getAllRareItem", false, 0},
    {"removeAllRareItem", false, 0},
    {"resetBestFloor", true, 100},
    {"descardAllItem", false, 0},
    {"getMinMaterial", false, 0},
    {"getMaxMaterial", false, 0},
    {"messageBoxTest", false, 0},
}};

// A command with its argument, checked.
struct DebugCall {
    const DebugCommand* command = nullptr;
    int arg = 0;
};

// Checks `name` and `arg` against the commands; nullopt with `error` filled when the name
// is unknown, a number command lacks a whole number or a plain command is given one.
std::optional<DebugCall> ParseDebugCall(std::string_view name, std::optional<std::string_view> arg,
                                        std::string& error);
// The same for "CMD" or "CMD=ARG", as --debug writes it.
std::optional<DebugCall> ParseDebugSpec(std::string_view spec, std::string& error);

}  // namespace delve
