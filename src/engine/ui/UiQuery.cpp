/*
 * Answers two questions about the UI tree: which object a slash-separated path means, and which
 * objects can be seen or touched right now. Paths are split into segments and matched from the
 * object upwards, while UiPathOf goes the other way and writes a path from an object's ancestors.
 * ShownUi is a snapshot: it visits the graphics once and keeps the showing ones with their
 * ancestors, so it has to be taken anew after the UI changes.
 */
#include "engine/ui/UiQuery.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTree.hpp"

namespace engine {

namespace {

// Looks only for the component, so a disabled canvas further up still makes this one nested.
bool IsRootCanvas(const GameObject& obj) {
    if (obj.GetComponent<Canvas>() == nullptr) return false;
    for (const GameObject* o = obj.parent(); o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

// Preorder walk that leaves out a destroyed object together with everything below it; activity is
// not asked.
void Collect(GameObject& obj, std::vector<GameObject*>& out) {
    if (obj.isDestroyed()) return;
    out.push_back(&obj);
    for (GameObject* child : obj.children())
        Collect(*child, out);
}

// Whether the graphic puts anything on screen or catches the pointer where it stands.
bool Shows(const Graphic& g, const UiVisit& v) {
    if (v.alpha <= 0.0f) return false;
    if (v.place->rectTransform() == nullptr) return false;
    Rect r = v.place->canvasRect();
    if (v.clip) r = Intersect(r, *v.clip);
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    // Tested before the graphic's own alpha, so a fully transparent touch area still counts as
    // showing. An empty text that catches the pointer counts for the same reason.
    if (g.raycastTarget && v.blocksRaycasts) return true;
    if (g.color.a * v.alpha <= 0.0f) return false;
    if (const auto* text = dynamic_cast<const Text*>(&g)) return !text->text.empty();
    return true;
}

}  // namespace

std::vector<std::string> SplitUiPath(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // On the last segment slash is npos, and substr cuts the oversized count down to the end
        // of the path.
        const std::string_view seg = path.substr(start, slash - start);
        // One empty segment rejects the whole path, so "/a", "a/" and "a//b" all give an empty
        // list.
        if (seg.empty()) return {};
        segments.emplace_back(seg);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return segments;
}

bool MatchesUiPath(const GameObject& obj, const std::vector<std::string>& segments) {
    if (segments.empty() || obj.name != segments.back()) return false;
    // Matching each segment with the nearest ancestor that carries it finds a match
    // whenever there is one.
    std::size_t left = segments.size() - 1;
    // Ancestors that match no segment are passed over: for "a/c", a tree a, b, c matches c first,
    // skips b and then takes a.
    for (const GameObject* a = obj.parent(); a != nullptr && left > 0; a = a->parent()) {
        if (a->name == segments[left - 1]) --left;
    }
    return left == 0;
}

bool IsDefaultUiName(const std::string& name) {
    return name.empty() || name == "Text" || name == "Image";
}

// Names are gathered from the object upwards and joined in reverse. The root canvas ends the walk
// and stays out, so the canvas itself gets an empty path.
std::string UiPathOf(const GameObject& obj) {
    std::vector<const std::string*> names;
    for (const GameObject* o = &obj; o != nullptr && !IsRootCanvas(*o); o = o->parent()) {
        if (!IsDefaultUiName(o->name)) names.push_back(&o->name);
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

std::vector<GameObject*> UiObjectsInDrawOrder(const Scene& scene) {
    std::vector<GameObject*> out;
    for (Canvas* canvas : RootCanvases(scene))
        Collect(canvas->gameObject(), out);
    return out;
}

ShownUi::ShownUi(const Scene& scene) {
    for (const Canvas* canvas : RootCanvases(scene)) {
        VisitGraphics(*canvas, [this](Graphic& g, const UiVisit& v) {
            if (!Shows(g, v)) return;
            for (const GameObject* o = &g.gameObject(); o != nullptr; o = o->parent()) {
                // Each earlier walk went on until the top or an object already present, so once an
                // object is found in the set its ancestors are there too.
                if (!shown_.insert(o).second) break;
            }
        });
    }
}

}  // namespace engine
