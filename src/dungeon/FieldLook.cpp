/*
 * Repaints the field when the current floor changes. Update compares the game's floor with the
 * last one shown and passes the new floor's look to Apply, which sets the tiles, the background
 * and each wall spot through the references the field's builder stored.
 */
#include "dungeon/FieldLook.hpp"

#include "core/GameMgr.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace delve {

void FieldLook::Update() {
    const GameMgr* game = GameMgr::Inst();
    // floor_ starts at 0 and a direct call to Apply leaves it alone, so the first update on floor
    // 1 applies that look again.
    if (game == nullptr || game->dataCommon.crntFloor == floor_) return;
    floor_ = game->dataCommon.crntFloor;
    Apply(AreaLookOf(floor_));
}

void FieldLook::Apply(const AreaLook& look) {
    if (!art) return;
    const engine::Sprite wall = art->Get(look.wall);
    const engine::Sprite ground = art->Get(look.ground);
    for (const auto& ref : walls) {
        if (engine::SpriteRenderer* r = ref.get()) {
            r->setSprite(wall);
            r->color = look.wallTint;
        }
    }
    for (const auto& ref : grounds) {
        if (engine::SpriteRenderer* r = ref.get()) {
            r->setSprite(ground);
            r->color = look.groundTint;
        }
    }
    if (engine::Camera* cam = camera.get()) cam->backgroundColor = look.background;
    // The pieces get the light's colour at full opacity, while the glow below keeps the light's
    // own alpha.
    const engine::Color light{look.light.r, look.light.g, look.light.b, 1.0f};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Spots and pieces pair up by index, and a spot beyond the list shows nothing. A torch
        // turns on the animator and the glow, a crystal the still sprite and the glow, and other
        // pieces the still sprite alone.
        const WallPiece piece = i < look.pieces.size() ? look.pieces[i] : WallPiece::none;
        const Spot& spot = spots[i];
        if (engine::Animator* torch = spot.torch.get()) {
            torch->gameObject().SetActive(piece == WallPiece::torch);
        }
        if (engine::SpriteRenderer* still = spot.piece.get()) {
            const bool shown = piece != WallPiece::none && piece != WallPiece::torch;
            still->gameObject().SetActive(shown);
            if (shown) still->setSprite(art->Get(PieceSprite(piece)));
            // Crystals take the colour of the area's light; the other pieces keep their own.
            still->color = piece == WallPiece::crystal ? light : engine::Color::white();
        }
        if (engine::SpriteRenderer* glow = spot.glow.get()) {
            const bool lit = piece == WallPiece::torch || piece == WallPiece::crystal;
            glow->gameObject().SetActive(lit);
            glow->color = look.light;
        }
    }
}

}  // namespace delve
