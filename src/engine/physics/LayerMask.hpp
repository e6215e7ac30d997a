#pragma once

#include <cstdint>

namespace engine {

// Objects carry a layer 0..31 (GameObject::layer); masks hold one bit per layer.
inline constexpr int kLayerCount = 32;
// A mask that takes in every layer.
inline constexpr int kAllLayers = -1;

// The mask bit of one layer; layers outside 0..31 give an empty mask.
[[nodiscard]] constexpr int LayerBit(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? static_cast<int>(std::uint32_t{1} << layer) : 0;
}

// True when `layer` is one of the layers in `mask`.
[[nodiscard]] constexpr bool InLayerMask(int layer, int mask) {
    return (LayerBit(layer) & mask) != 0;
}

}  // namespace engine
