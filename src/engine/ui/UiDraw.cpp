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
    const auto tintOn = [&g](const GameObject& obj, Color& tint) {
        // The remembered single lookup spares the full search on objects with no control.
        if (obj.GetComponent<Selectable>() == nullptr) return false;
        bool found = false;
        obj.ForEachComponent<Selectable>([&](const Selectable& s) {
            if (found || s.targetGraphic.get() != &g) return;
            tint = s.tint();
            found = true;
        });
        return found;
    };
    Color tint = Color::white();
    if (tintOn(g.gameObject(), tint)) return tint;
    if (const GameObject* p = g.gameObject().parent(); p != nullptr && tintOn(*p, tint))
        return tint;
    return Color::white();
}

// Puts `g` in the item as the image or text it is, asking the object's remembered
// lookups before falling back on casts. False for any other kind of graphic.
bool SetGraphic(const Graphic& g, UiDrawItem& item) {
    const GameObject& obj = g.gameObject();
    const Image* image = nullptr;
    const Text* text = nullptr;
    if (obj.GetComponent<Image>() == &g) {
        image = static_cast<const Image*>(&g);
    } else if (obj.GetComponent<Text>() == &g) {
        text = static_cast<const Text*>(&g);
    } else if ((image = dynamic_cast<const Image*>(&g)) == nullptr) {
        text = dynamic_cast<const Text*>(&g);
    }
    if (image != nullptr) {
        item.image = image;
        return true;
    }
    if (text == nullptr || text->text.empty()) return false;
    item.text = text;
    return true;
}

}  // namespace

std::vector<UiDrawList> BuildUiDrawLists(const Scene& scene) {
    std::vector<UiDrawList> lists;
    for (const Canvas* canvas : RootCanvases(scene)) {
        UiDrawList list;
        list.canvas = canvas;
        VisitGraphics(*canvas, [&list](Graphic& g, const UiVisit& v) {
            if (v.place->rectTransform() == nullptr) return;
            UiDrawItem item;
            item.color = Multiply(g.color, TintFor(g));
            item.color.a *= v.alpha;
            if (item.color.a <= 0.0f) return;
            item.rect = v.place->canvasRect();
            if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
            item.clip = v.clip;
            item.scale = v.place->toCanvas().scale;
            if (!SetGraphic(g, item)) return;
            list.items.push_back(item);
        });
        lists.push_back(std::move(list));
    }
    return lists;
}

}  // namespace engine
