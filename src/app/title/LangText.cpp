/*
 * At Start, looks up `id` and writes the result into the Text beside it, if there is one.
 */
#include "app/title/LangText.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "lang/UtilityMgr.hpp"

namespace delve {

void LangText::Start() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = getLang(id);
}

}  // namespace delve
