#include "engine/ui/UiDraw.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiTree.hpp"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The state tint of a control whose target graphic is `g`.
Color TintFor(const Graphic& g) {
    for (const Selectable* s : g.gameObject().GetComponents<Selectable>()) {
        if (s->targetGraphic.get() == &g) return s->tint();
    }
    if (const GameObject* p = g.gameObject().parent()) {
        for (const Selectable* s : p->GetComponents<Selectable>()) {
            if (s->targetGraphic.get() == &g) return s->tint();
        }
    }
    return Color::white();
}

}  // namespace

std::vector<UiDrawList> BuildUiDrawLists(const Scene& scene) {
    std::vector<UiDrawList> lists;
    for (const Canvas* canvas : RootCanvases(scene)) {
        UiDrawList list;
        list.canvas = canvas;
        VisitGraphics(*canvas, [&list](Graphic& g, const UiVisit& v) {
            const RectTransform* rt = g.rectTransform();
            if (rt == nullptr) return;
            UiDrawItem item;
            item.color = Multiply(g.color, TintFor(g));
            item.color.a *= v.alpha;
            if (item.color.a <= 0.0f) return;
            item.rect = rt->canvasRect();
            if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
            item.clip = v.clip;
            item.scale = rt->toCanvas().scale;
            if (const auto* image = dynamic_cast<const Image*>(&g)) {
                item.image = image;
            } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
                if (text->text.empty()) return;
                item.text = text;
            } else {
                return;
            }
            list.items.push_back(item);
        });
        lists.push_back(std::move(list));
    }
    return lists;
}

}  // namespace engine
