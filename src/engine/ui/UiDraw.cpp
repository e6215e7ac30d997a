/*
 * Turns the object trees under a scene's root canvases into flat lists of images and texts to
 * draw, one list per canvas. plan() flattens the objects into nodes that hold index ranges into
 * shared arrays of groups, graphics and controls; it is redone only when current() finds the plan
 * outdated. walk() runs on every Build and works out what may vary in between: activity, alpha,
 * clipping, placement and tint. Parents stand before their children in the node array, so walk()
 * can take over a parent's finished state without recursion.
 */
#include "engine/ui/UiDraw.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiTree.hpp"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

std::vector<UiDrawList> BuildUiDrawLists(const Scene& scene) {
    UiDrawPlan plan;
    // The result is copied out here, since the plan that owns the lists ends with this call.
    return plan.Build(scene);
}

const std::vector<UiDrawList>& UiDrawPlan::Build(const Scene& scene) {
    const std::vector<Canvas*> roots = RootCanvases(scene);
    if (!current(scene, roots)) plan(scene, roots);
    lists_.resize(roots_.size());
    for (std::size_t i = 0; i < roots_.size(); ++i)
        walk(roots_[i], lists_[i]);
    // The caller gets a reference to the plan's own lists, which the next Build overwrites.
    return lists_;
}

bool UiDrawPlan::current(const Scene& scene, const std::vector<Canvas*>& roots) const {
    // Objects and components are only freed after the shape count has moved on, so an
    // unchanged count means every pointer the plan holds is still good; the canvases'
    // handles tell a new scene that happens to count the same from this one.
    if (&scene != scene_ || scene.shapeChanges() != shape_ || roots.size() != roots_.size())
        return false;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Compared position by position, so a changed order of the canvases also calls for a new
        // plan.
        if (roots_[i].canvas.get() != roots[i]) return false;
    }
    return true;
}

void UiDrawPlan::plan(const Scene& scene, const std::vector<Canvas*>& roots) {
    scene_ = &scene;
    shape_ = scene.shapeChanges();
    roots_.clear();
    nodes_.clear();
    groups_.clear();
    drawn_.clear();
    controls_.clear();
    for (const Canvas* canvas : roots) {
        Root root{canvas, static_cast<std::uint32_t>(nodes_.size()), 0};
        planObject(canvas->gameObject(), kNoParent);
        root.end = static_cast<std::uint32_t>(nodes_.size());
        roots_.push_back(root);
    }
}

void UiDrawPlan::planObject(const GameObject& object, std::uint32_t parent) {
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    Node node;
    node.object = &object;
    node.rect = object.GetComponent<RectTransform>();
    node.mask = object.GetComponent<RectMask>();
    node.parent = parent;
    node.groupsBegin = static_cast<std::uint32_t>(groups_.size());
    object.ForEachComponent<CanvasGroup>([this](const CanvasGroup& g) { groups_.push_back(&g); });
    node.groupsEnd = static_cast<std::uint32_t>(groups_.size());
    node.graphicsBegin = static_cast<std::uint32_t>(drawn_.size());
    object.ForEachComponent<Graphic>([this, &object](const Graphic& g) {
        Drawn d;
        d.graphic = &g;
        d.image = dynamic_cast<const Image*>(&g);
        d.text = d.image == nullptr ? dynamic_cast<const Text*>(&g) : nullptr;
        // Other kinds of graphic get no entry and are never drawn from this plan.
        if (d.image == nullptr && d.text == nullptr) return;
        d.controlsBegin = static_cast<std::uint32_t>(controls_.size());
        const auto add = [this](const Selectable& s) { controls_.push_back(&s); };
        object.ForEachComponent<Selectable>(add);
        // A control's target graphic may sit on a child object, so the parent's controls are
        // candidates too. The object's own come first and win if both target the same graphic.
        if (const GameObject* up = object.parent()) up->ForEachComponent<Selectable>(add);
        d.controlsEnd = static_cast<std::uint32_t>(controls_.size());
        drawn_.push_back(d);
    });
    node.graphicsEnd = static_cast<std::uint32_t>(drawn_.size());
    nodes_.push_back(node);
    for (const GameObject* child : object.children()) {
        // Inactive children are planned as well; walk() checks activity each time.
        if (!child->isDestroyed()) planObject(*child, index);
    }
    // Looked up again by index because the recursion may have moved the array's storage. The end
    // is one past the last descendant: an object at 3 with two childless children gets 6, which is
    // where walk() jumps to skip all three.
    nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
}

void UiDrawPlan::walk(const Root& root, UiDrawList& list) {
    const Canvas& canvas = *root.canvas;
    list.canvas = &canvas;
    list.items.clear();
    if (!canvas.gameObject().activeInHierarchy()) return;
    UiVisit top;
    // Groups above the canvas still count.
    if (const GameObject* p = canvas.gameObject().parent()) {
        top.alpha = GroupAlpha(*p);
        top.blocksRaycasts = GroupBlocksRaycasts(*p);
    }
    // Every place is made before any is pointed at, so none moves while the walk runs.
    places_.clear();
    // Each node adds at most one place, so this capacity is enough.
    places_.reserve(root.end - root.begin);
    visits_.resize(nodes_.size());
    placeOf_.resize(nodes_.size());
    for (std::uint32_t i = root.begin; i < root.end;) {
        const Node& node = nodes_[i];
        // Checking the object's own flag is enough: the canvas was tested with its ancestors
        // above, and an inactive parent has its whole subtree skipped.
        if (!node.object->activeSelf() || node.object->isDestroyed()) {
            i = node.end;
            continue;
        }
        const bool isTop = node.parent == kNoParent;
        // Starting from a copy of the parent's state keeps groups and masks from affecting
        // siblings.
        UiVisit state = isTop ? top : visits_[node.parent];
        for (std::uint32_t g = node.groupsBegin; g < node.groupsEnd; ++g) {
            const CanvasGroup& group = *groups_[g];
            if (group.enabled()) state.Apply(group);
        }
        places_.emplace_back(node.rect, isTop ? nullptr : &places_[placeOf_[node.parent]]);
        // Skipped nodes get no place, so the two indices drift apart: if node 1 is skipped as a
        // leaf, node 2 has place 1.
        placeOf_[i] = static_cast<std::uint32_t>(places_.size() - 1);
        const UiPlace& place = places_.back();
        state.place = &place;
        if (node.mask != nullptr && node.mask->enabled() && node.rect != nullptr) {
            const Rect r = place.canvasRect();
            // Nested masks narrow the clip to their common area. This happens before the graphics
            // are handled, so a mask clips those on its own object too.
            state.clip = state.clip ? Intersect(*state.clip, r) : r;
        }
        // Stored for the children, which come later in the array. Entries of skipped nodes may be
        // stale, but their descendants are skipped with them, so nobody reads those.
        visits_[i] = state;
        for (std::uint32_t d = node.graphicsBegin; d < node.graphicsEnd && node.rect != nullptr;
             ++d) {
            const Drawn& drawn = drawn_[d];
            const Graphic& g = *drawn.graphic;
            if (!g.enabled()) continue;
            // White leaves the colour unchanged for a graphic that no control targets.
            Color tint = Color::white();
            for (std::uint32_t c = drawn.controlsBegin; c < drawn.controlsEnd; ++c) {
                if (controls_[c]->targetGraphic.get() == &g) {
                    tint = controls_[c]->tint();
                    break;
                }
            }
            UiDrawItem item;
            item.color = Multiply(g.color, tint);
            // An opaque graphic under a disabled tint of alpha 0.5 and a state alpha of 0.5 ends
            // at 0.25.
            item.color.a *= state.alpha;
            if (item.color.a <= 0.0f) continue;
            item.rect = place.canvasRect();
            if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) continue;
            if (drawn.text != nullptr && drawn.text->text.empty()) continue;
            item.clip = state.clip;
            item.scale = place.toCanvas().scale;
            item.image = drawn.image;
            item.text = drawn.text;
            list.items.push_back(item);
        }
        ++i;
    }
}

}  // namespace engine
