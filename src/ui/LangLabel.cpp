/*
 * Copies the text for its key into the object's Text once, at Start.
 */
#include "ui/LangLabel.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "lang/UtilityMgr.hpp"

namespace delve {

void LangLabel::Start() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = getLang(key);
}

}  // namespace delve
