#pragma once

#include <string>

#include "dungeon/FieldParts.hpp"
#include "engine/scene/Prefab.hpp"

// The templates of the field's pooled objects: their pictures, bodies, colliders, tags
// and layers.
namespace delve::field {

// An enemy: its picture is chosen at set-up from its record.
engine::Prefab EnemyTemplate();
// An enemy's projectile, flying left.
engine::Prefab EnemyShotTemplate(const Art& art);
// A coin.
engine::Prefab CoinTemplate(const Art& art);
// A crystal.
engine::Prefab CrystalTemplate(const Art& art);
// An item chest.
engine::Prefab ChestTemplate(const Art& art);
// One swing of the hero's weapon with the animation `effect` (none when empty).
engine::Prefab SwingTemplate(const Art& art, const std::string& effect);
// A floating number.
engine::Prefab DmgNumTemplate();
// An item notice.
engine::Prefab NoticeTemplate(const Art& art);

}  // namespace delve::field
