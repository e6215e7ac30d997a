#pragma once

#include <string>

#include "engine/math/Vec.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace delve {

// Writes `str` into the label, if the label is set.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& str);
// Tints the label, if the label is set.
void SetLabelColor(const engine::Ref<engine::Text>& label, engine::Color color);

}  // namespace delve
