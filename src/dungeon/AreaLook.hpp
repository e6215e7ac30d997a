#pragma once

#include <array>
#include <string>

#include "engine/math/Vec.hpp"

namespace delve {

// What hangs on one spot of the back wall.
enum class WallPiece { none, torch, moss, crack, crystal, bones, chain, banner };

// How a stretch of the dungeon looks: its tiles and their tints, the light, and what
// hangs on the wall.
struct AreaLook {
    // Names of the wall and ground tiles, painted in greys for the tints to colour.
    std::string wall;
    std::string ground;
    engine::Color wallTint;
    engine::Color groundTint;
    // What the camera clears to behind everything.
    engine::Color background;
    // The colour of the light of torches and crystals; its alpha is how strong it is.
    engine::Color light;
    // The three spots of the wall, left to right.
    std::array<WallPiece, 3> pieces{};
    friend bool operator==(const AreaLook&, const AreaLook&) = default;
};

// Spots on the wall, in world units: over the two doors and between them.
inline constexpr std::array<engine::Vec2, 3> kWallSpots = {
    {{-2.8f, 3.1f}, {0.25f, 3.7f}, {3.3f, 3.1f}}};

// The look of floor `floor`. Each area of ten floors (a row of the floor table) has one,
// neighbouring areas never share a palette, and floor 101, floor 1001 and the endless
// floors beyond it have looks of their own.
AreaLook AreaLookOf(int floor);

// The picture of a wall piece ("" for none; the torch is an animation of that name).
std::string PieceSprite(WallPiece piece);

}  // namespace delve
