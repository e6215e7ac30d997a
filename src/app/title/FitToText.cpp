/*
 * Each LateUpdate compares the content's height with the height its text was laid out at, and
 * resizes and re-clamps the scroll view when they differ.
 */
#include "app/title/FitToText.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace delve {

void FitToText::LateUpdate() {
    engine::ScrollRect* view = scroll.get();
    const engine::Text* shown = text.get();
    engine::RectTransform* content = view != nullptr ? view->content.get() : nullptr;
    if (content == nullptr || shown == nullptr) return;
    const engine::RectTransform* port = view->viewport.get();
    if (port == nullptr) port = view->gameObject().GetComponent<engine::RectTransform>();
    const float least = port != nullptr ? port->rect().height : 0.0f;
    // A text laid out at 300.2 with the margin of 8 asks for 309; in a viewport 400 high the
    // content takes 400.
    const float height = std::max(least, std::ceil(shown->laidOutHeight + bottomMargin));
    // The half-unit tolerance keeps tiny rounding differences from resizing the content every
    // frame.
    if (std::abs(content->rect().height - height) > 0.5f) {
        content->SetSizeWithCurrentAnchors(engine::Axis::vertical, height);
        view->Clamp();
    }
}

}  // namespace delve
