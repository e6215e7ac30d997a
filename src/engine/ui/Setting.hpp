#pragma once

#include <array>
#include <bit>

#include "engine/scene/Component.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

// Stores a setting the layout reads and tells the owner's scene when it really changed
// (bit for bit, so 0 and -0 or a NaN count as changes too): the layout is only worked out
// again after such a change.
template <class T>
void StoreLayoutSetting(const Component& owner, T& field, const T& value) {
    using Bits = std::array<unsigned char, sizeof(T)>;
    if (std::bit_cast<Bits>(field) == std::bit_cast<Bits>(value)) return;
    field = value;
    owner.scene().NoteLayoutChange();
}

}  // namespace engine
