#include "dungeon/AreaLook.hpp"

#include <algorithm>

namespace delve {

namespace {

using engine::Color;
using P = WallPiece;

// One palette of the normal areas, with the pieces its walls carry.
struct Palette {
    Color wall;
    Color ground;
    Color background;
    Color light;
    std::array<WallPiece, 3> pieces;
};

// Mossy keep, sand crypt, frost cave, ember forge, emerald mine, bone catacomb, sunken
// grotto, shadow hall. The first is the dungeon's old purple stone.
constexpr std::array<Palette, 8> kPalettes = {{
    {{0.49f, 0.37f, 0.60f, 1},
     {0.74f, 0.72f, 0.88f, 1},
     {0.08f, 0.07f, 0.10f, 1},
     {1.00f, 0.60f, 0.25f, 0.35f},
     {P::torch, P::moss, P::torch}},
    {{0.86f, 0.68f, 0.45f, 1},
     {0.96f, 0.82f, 0.60f, 1},
     {0.10f, 0.07f, 0.04f, 1},
     {1.00f, 0.75f, 0.40f, 0.40f},
     {P::torch, P::bones, P::torch}},
    {{0.45f, 0.65f, 0.95f, 1},
     {0.76f, 0.88f, 1.00f, 1},
     {0.04f, 0.07f, 0.12f, 1},
     {0.55f, 0.85f, 1.00f, 0.45f},
     {P::crystal, P::crack, P::crystal}},
    {{0.58f, 0.27f, 0.22f, 1},
     {0.62f, 0.42f, 0.36f, 1},
     {0.10f, 0.03f, 0.02f, 1},
     {1.00f, 0.35f, 0.10f, 0.50f},
     {P::chain, P::torch, P::chain}},
    {{0.30f, 0.60f, 0.40f, 1},
     {0.56f, 0.76f, 0.56f, 1},
     {0.03f, 0.08f, 0.05f, 1},
     {0.40f, 1.00f, 0.50f, 0.40f},
     {P::crystal, P::moss, P::crystal}},
    {{0.76f, 0.72f, 0.68f, 1},
     {0.66f, 0.62f, 0.60f, 1},
     {0.07f, 0.07f, 0.07f, 1},
     {0.90f, 0.90f, 0.70f, 0.30f},
     {P::bones, P::chain, P::bones}},
    {{0.25f, 0.55f, 0.60f, 1},
     {0.46f, 0.70f, 0.70f, 1},
     {0.02f, 0.07f, 0.08f, 1},
     {0.40f, 0.90f, 0.90f, 0.35f},
     {P::moss, P::crystal, P::moss}},
    {{0.36f, 0.30f, 0.52f, 1},
     {0.52f, 0.46f, 0.66f, 1},
     {0.05f, 0.03f, 0.09f, 1},
     {0.70f, 0.40f, 1.00f, 0.40f},
     {P::banner, P::torch, P::banner}},
}};

constexpr std::array<const char*, 3> kWalls = {"wall_bricks", "wall_blocks", "wall_rough"};
constexpr std::array<const char*, 3> kGrounds = {"ground_flags", "ground_cobbles", "ground_tiles"};

Color Dimmed(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

AreaLook AreaLookOf(int floor) {
    if (floor == 101) {
        // The wardens' hall: gilded blocks under banners.
        return {"wall_blocks",
                "ground_tiles",
                {0.82f, 0.72f, 0.50f, 1},
                {0.92f, 0.86f, 0.66f, 1},
                {0.09f, 0.07f, 0.03f, 1},
                {1.00f, 0.85f, 0.40f, 0.50f},
                {P::banner, P::torch, P::banner}};
    }
    if (floor == 1001) {
        // The throne of the deep: blood-red stone over a golden floor.
        return {"wall_blocks",
                "ground_tiles",
                {0.58f, 0.18f, 0.25f, 1},
                {0.78f, 0.60f, 0.32f, 1},
                {0.08f, 0.01f, 0.02f, 1},
                {1.00f, 0.30f, 0.20f, 0.50f},
                {P::banner, P::chain, P::banner}};
    }
    if (floor > 1001) {
        // The abyss: rough, nearly black rock lit by its crystals.
        return {"wall_rough",
                "ground_cobbles",
                {0.22f, 0.16f, 0.36f, 1},
                {0.32f, 0.26f, 0.46f, 1},
                {0.02f, 0.01f, 0.04f, 1},
                {0.60f, 0.30f, 1.00f, 0.55f},
                {P::crystal, P::crack, P::crystal}};
    }
    const int area = std::clamp((floor - 1) / 10, 0, 99);
    const auto n = static_cast<int>(kPalettes.size());
    const Palette& p = kPalettes[static_cast<std::size_t>(area % n)];
    const int round = area / n;
    // Each pass through the palettes builds the walls and floors from other pieces, and
    // the deep ones are a little darker.
    const float shade = 1.0f - 0.25f * static_cast<float>(area) / 99.0f;
    AreaLook look;
    look.wall = kWalls[static_cast<std::size_t>((area % n + round) % 3)];
    look.ground = kGrounds[static_cast<std::size_t>((2 * (area % n) + round) % 3)];
    look.wallTint = Dimmed(p.wall, shade);
    look.groundTint = Dimmed(p.ground, shade);
    look.background = p.background;
    look.light = p.light;
    look.pieces = p.pieces;
    return look;
}

std::string PieceSprite(WallPiece piece) {
    switch (piece) {
        case WallPiece::none:
            return "";
        case WallPiece::torch:
            return "torch";
        case WallPiece::moss:
            return "deco_moss";
        case WallPiece::crack:
            return "deco_crack";
        case WallPiece::crystal:
            return "deco_crystal";
        case WallPiece::bones:
            return "deco_bones";
        case WallPiece::chain:
            return "deco_chain";
        case WallPiece::banner:
            return "deco_banner";
    }
    return "";
}

}  // namespace delve
