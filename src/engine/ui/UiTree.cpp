#include "engine/ui/UiTree.hpp"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

// Walks one canvas's tree. The children of every object on the path are kept in one
// buffer, so the walk copies no child list of its own.
class GraphicsWalk {
  public:
    explicit GraphicsWalk(const std::function<void(Graphic&, const UiVisit&)>& fn) : fn_(fn) {}

    void Visit(const GameObject& obj, UiVisit state, const UiPlace* parentPlace) {
        if (!obj.activeSelf() || obj.isDestroyed()) return;
        // The remembered single lookups tell cheaply whether a full search is worth it.
        if (obj.GetComponent<CanvasGroup>() != nullptr) {
            obj.ForEachComponent<CanvasGroup>([&state](const CanvasGroup& g) {
                if (g.enabled()) state.Apply(g);
            });
        }
        const UiPlace place(obj.GetComponent<RectTransform>(), parentPlace);
        state.place = &place;
        if (const auto* mask = obj.GetComponent<RectMask>(); mask != nullptr && mask->enabled()) {
            if (place.rectTransform() != nullptr) {
                const Rect r = place.canvasRect();
                state.clip = state.clip ? Intersect(*state.clip, r) : r;
            }
        }
        if (obj.GetComponent<Graphic>() != nullptr) {
            obj.ForEachComponent<Graphic>([this, &state](Graphic& g) {
                if (g.enabled()) fn_(g, state);
            });
        }
        // A snapshot, because a callback may reorder or add children. Deeper visits only
        // append past `end` and cut back to it, so the entries up to `end` stay put.
        const std::size_t begin = kids_.size();
        kids_.insert(kids_.end(), obj.children().begin(), obj.children().end());
        const std::size_t end = kids_.size();
        for (std::size_t i = begin; i < end; ++i)
            Visit(*kids_[i], state, &place);
        kids_.resize(begin);
    }

  private:
    const std::function<void(Graphic&, const UiVisit&)>& fn_;
    std::vector<const GameObject*> kids_;
};

}  // namespace

void VisitGraphics(const Canvas& root, const std::function<void(Graphic&, const UiVisit&)>& fn) {
    if (!root.gameObject().activeInHierarchy()) return;
    UiVisit state;
    // Groups above the canvas still count.
    if (const GameObject* p = root.gameObject().parent()) {
        state.alpha = GroupAlpha(*p);
        state.blocksRaycasts = GroupBlocksRaycasts(*p);
    }
    GraphicsWalk(fn).Visit(root.gameObject(), state, nullptr);
}

void UiVisit::Apply(const CanvasGroup& group) {
    if (group.ignoreParentGroups) {
        alpha = group.alpha;
        blocksRaycasts = group.blocksRaycasts;
    } else {
        alpha *= group.alpha;
        blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
    }
}

Rect UiPlace::rect() const {
    if (!rect_) rect_ = fromParent() ? rt_->rectIn(up_->rect()) : rt_->rect();
    return *rect_;
}

UiAffine UiPlace::toCanvas() const {
    if (!toCanvas_)
        toCanvas_ = fromParent() ? rt_->toCanvasIn(up_->toCanvas(), up_->rect()) : rt_->toCanvas();
    return *toCanvas_;
}

Rect UiPlace::canvasRect() const {
    const Rect r = rect();
    return toCanvas().map(r);
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
