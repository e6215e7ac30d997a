/*
 * Lets screens write to optional labels without checking them first: an empty reference is skipped
 * and nothing is reported.
 */
#include "ui/TextUtil.hpp"

#include "engine/ui/Graphic.hpp"

namespace delve {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& str) {
    if (engine::Text* text = label.get()) text->text = str;
}

void SetLabelColor(const engine::Ref<engine::Text>& label, engine::Color color) {
    if (engine::Text* text = label.get()) text->color = color;
}

}  // namespace delve
