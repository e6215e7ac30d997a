/*
 * Turns pointer input into calls on UI components and keeps the rectangles laid out. Input calls
 * only append to a queue; DispatchPending lays out the tree, takes the entries in order, finds the
 * topmost graphic under each point and sends the event to the nearest object, from there upwards,
 * that handles it. State kept per pointer id carries hover, press and drag from one event to the
 * next. In a live scene the layout pass is skipped while the scene's change counter and a recorded
 * list of inputs stay the same, and the list of root canvases is cached in a similar way.
 */
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiTree.hpp"

namespace engine {

namespace {

// The first object from `from` upwards with an enabled component implementing I.
template <class I>
GameObject* FindHandler(GameObject* from) {
    // The search starts at the hit object itself, so a label inside a button passes the event up
    // to the button. A null start gives null.
    for (GameObject* o = from; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
            if (dynamic_cast<I*>(c.get()) != nullptr) return o;
        }
    }
    return nullptr;
}

// Calls `fn` on every enabled component of `target` implementing I.
template <class I>
void Send(GameObject* target, const std::function<void(I&)>& fn) {
    if (target == nullptr || target->isDestroyed()) return;
    // Handlers are gathered before the first call, so one that adds a component does not disturb
    // the loop over the components.
    std::vector<I*> handlers;
    for (const auto& c : target->components()) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) handlers.push_back(h);
    }
    for (I* h : handlers)
        fn(*h);
}

// Innermost object first, topmost ancestor last; no hit gives an empty chain.
std::vector<GameObject*> Chain(GameObject* hit) {
    std::vector<GameObject*> chain;
    for (GameObject* o = hit; o != nullptr; o = o->parent())
        chain.push_back(o);
    return chain;
}

// Where layout inputs go: counted, written into a list of the counted size, or checked
// against such a list (no branch per word: the words differ when any bit does).
struct InputCounter {
    std::size_t words = 0;
    void operator()(std::uint32_t /*v*/) { ++words; }
};
struct InputWriter {
    // The list must already have the counted size, as nothing here checks for its end.
    std::uint32_t* at;
    void operator()(std::uint32_t v) { *at++ = v; }
};
struct InputMatcher {
    const std::uint32_t* at;
    std::uint32_t differ = 0;
    // Differences pile up by OR: 5 against 5 adds 0, 5 against 4 adds 1, and a bit once set stays
    // set.
    void operator()(std::uint32_t v) { differ |= *at++ ^ v; }
};

template <class Sink>
void Push(Sink& out, float v) {
    // Bits are compared rather than values, so an unchanged NaN counts as equal, where a float
    // comparison would report a change each time.
    out(std::bit_cast<std::uint32_t>(v));
}
template <class Sink>
void Push(Sink& out, Vec3 v) {
    Push(out, v.x);
    Push(out, v.y);
    Push(out, v.z);
}
template <class Sink>
void Push(Sink& out, const void* p) {
    const auto bits = reinterpret_cast<std::uintptr_t>(p);  // NOLINT
    out(static_cast<std::uint32_t>(bits));
    // A pointer takes two words whatever its size. It is widened to 64 bits first because shifting
    // a 32-bit value by 32 is undefined.
    out(static_cast<std::uint32_t>(static_cast<std::uint64_t>(bits) >> 32U));
}
template <class Sink>
void Push(Sink& out, bool b) {
    out(b ? 1U : 0U);
}

void LayoutTree(GameObject& obj, bool counted) {
    if (!obj.activeSelf() || obj.isDestroyed()) return;
    // In a live scene every layout component below an active canvas has woken and been
    // counted, so a branch without any has nothing to lay out.
    if (counted && obj.layoutDrivers() == 0) return;
    // Work goes from the outside in: the object's own fit, its group, its scroll limit, then the
    // children, so a child's pass starts from what its parent has settled.
    if (auto* fitter = obj.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->SetLayout();
    if (auto* group = obj.GetComponent<LayoutGroup>(); group && group->enabled())
        group->SetLayout();
    if (auto* scroll = obj.GetComponent<ScrollRect>(); scroll && scroll->enabled()) scroll->Clamp();
    // Laying out moves and sizes rectangles; it never adds, removes or reorders children.
    const std::vector<GameObject*>& kids = obj.children();
    for (GameObject* child : kids)
        LayoutTree(*child, counted);
}

}  // namespace

void UiSystem::PointerDown(Vec2 screen, int pointerId) {
    // Nothing is sent yet; handlers hear of it when the queue is dispatched.
    queue_.push_back({Kind::down, pointerId, screen, {}});
}

void UiSystem::PointerMove(Vec2 screen, int pointerId) {
    queue_.push_back({Kind::move, pointerId, screen, {}});
}

void UiSystem::PointerUp(Vec2 screen, int pointerId) {
    queue_.push_back({Kind::up, pointerId, screen, {}});
}

void UiSystem::Scroll(Vec2 screen, Vec2 delta) {
    // Wheel input goes under the mouse's id, so it shares that pointer's position.
    queue_.push_back({Kind::scroll, kMouse, screen, delta});
}

std::optional<Vec2> UiSystem::ScreenCenterOf(const GameObject& target) const {
    if (!target.activeInHierarchy()) return std::nullopt;
    const auto* rt = target.GetComponent<RectTransform>();
    const Canvas* canvas = rt != nullptr ? rt->rootCanvas() : nullptr;
    if (canvas == nullptr) return std::nullopt;
    const Rect r = rt->canvasRect();
    // The rectangle's corner plus half its size: x -50 and width 100 give a centre at x 0. The
    // canvas then converts the point to screen units.
    return canvas->CanvasToScreen({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
}

bool UiSystem::Click(const std::string& objectName) {
    const GameObject* target = scene_.FindObject(objectName);
    return target != nullptr && Click(*target);
}

// Queues a press and a release at the target's centre, which later go through the ordinary
// raycast, so whatever lies on top there receives them. True means the input was queued, not that
// the target was clicked.
bool UiSystem::Click(const GameObject& target) {
    RebuildLayout();
    const auto at = ScreenCenterOf(target);
    if (!at) return false;
    PointerDown(*at);
    PointerUp(*at);
    return true;
}

// Leaves the pointer held down until a matching Release, which allows moves in between.
bool UiSystem::Press(const GameObject& target) {
    RebuildLayout();
    const auto at = ScreenCenterOf(target);
    if (at) PointerDown(*at);
    return at.has_value();
}

// Works from the rectangles as they stand, without laying out first.
bool UiSystem::Release(const GameObject& target) {
    const auto at = ScreenCenterOf(target);
    if (at) PointerUp(*at);
    return at.has_value();
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
    const std::vector<Canvas*> canvases = RootCanvases(scene_);
    // The canvas drawn last is on top.
    for (std::size_t i = canvases.size(); i-- > 0;) {
        const Canvas& canvas = *canvases[i];
        const Vec2 p = canvas.ScreenToCanvas(screen);
        GameObject* top = nullptr;
        VisitGraphics(canvas, [&](Graphic& g, const UiVisit& v) {
            // A graphic that is visible but not a raycast target, or whose groups let rays
            // through, leaves the hit to what lies below it.
            if (!g.raycastTarget || !v.blocksRaycasts) return;
            if (v.place->rectTransform() == nullptr || !v.place->canvasRect().contains(p)) return;
            if (v.clip && !v.clip->contains(p)) return;
            // Graphics are visited bottom first, so each match replaces the one before and the
            // last one left is the topmost.
            top = &g.gameObject();
        });
        // A hit on an upper canvas ends the search; lower canvases are asked only when it has none
        // at this point.
        if (top != nullptr) return top;
    }
    return nullptr;
}

void UiSystem::PreUpdate() {
    DispatchPending();
}

void UiSystem::LateUpdate() {
    // Takes in what has changed since the pass that ran before the input was dispatched.
    RebuildLayout();
}

void UiSystem::RebuildLayout() {
    // Outside a live scene the driver counts cannot be relied on, so each branch is walked and no
    // result is kept.
    if (!scene_.isLive()) {
        for (Canvas* canvas : RootCanvases(scene_))
            LayoutTree(canvas->gameObject(), false);
        return;
    }
    // Read before planning and laying out, so that any layout change made along the way shows up
    // in the comparison at the end.
    const std::uint64_t changes = scene_.layoutChanges();
    ensurePlanned();
    // The matcher does not check lengths, so a recorded list of another size is turned away before
    // it runs.
    if (layoutSettled_ && changes == settledChanges_ && settledInputs_.size() == plannedWords_) {
        InputMatcher match{settledInputs_.data()};
        readLayoutInputs(match);
        if (match.differ == 0) return;
    }
    collectLayoutInputs(inputs_);
    for (Canvas* canvas : roots())
        LayoutTree(canvas->gameObject(), true);
    // The pass may have raised the change counter, which makes the plan and its word count stale;
    // the second reading needs them fresh.
    ensurePlanned();
    collectLayoutInputs(settledInputs_);
    settledChanges_ = scene_.layoutChanges();
    // Settled only if the pass altered neither the counter nor the inputs. If it moves the counter
    // from 7 to 8, the next call lays out again; if that one leaves 8 and the same inputs, later
    // calls return early. Each call makes at most one pass, so nested layouts may take several
    // calls to come to rest.
    layoutSettled_ = settledChanges_ == changes && settledInputs_ == inputs_;
}

void UiSystem::collectLayoutInputs(std::vector<std::uint32_t>& out) {
    // Relies on ensurePlanned having run, since the writer fills exactly the planned number of
    // words.
    out.resize(plannedWords_);
    InputWriter write{out.data()};
    readLayoutInputs(write);
}

void UiSystem::ensurePlanned() {
    if (planned_ && plannedChanges_ == scene_.layoutChanges()) return;
    planLayoutReads();
    // A dry run of the same reading gives the size, so there is no separate formula to keep in
    // step with it.
    InputCounter count;
    readLayoutInputs(count);
    plannedWords_ = count.words;
}

void UiSystem::planLayoutReads() {
    scrolls_.clear();
    // The watches of the last plan end here, so a child no longer placed is not watched.
    scene_.NewLayoutPlan();
    // A lambda cannot name itself, so it receives itself as the first argument to recurse. It
    // prunes branches by the same tests as LayoutTree.
    const auto plan = [this](const auto& self, const GameObject& obj) -> void {
        if (!obj.activeSelf() || obj.isDestroyed() || obj.layoutDrivers() == 0) return;
        // Taken whether enabled or not; a disabled one merely adds words to compare.
        if (const auto* scroll = obj.GetComponent<ScrollRect>()) scrolls_.push_back(scroll);
        if (obj.GetComponent<ContentSizeFitter>() != nullptr ||
            obj.GetComponent<LayoutGroup>() != nullptr) {
            // What a group reads of one of its children besides its picture: where it
            // stands, which its transform now reports as a layout change.
            for (GameObject* child : obj.children())
                child->transform().watchForLayout();
        }
        for (const GameObject* child : obj.children())
            self(self, *child);
    };
    const std::vector<Canvas*>& canvases = roots();
    for (const Canvas* canvas : canvases)
        plan(plan, canvas->gameObject());
    // Recorded after the walk, so a change counted while planning does not make the new plan look
    // out of date at once.
    plannedChanges_ = scene_.layoutChanges();
    planned_ = true;
}

// Counting, writing and matching all run through this one function, so their words line up one for
// one. Anything added here is picked up by all three, but its number of words must depend only on
// what makes a new plan.
template <class Sink>
void UiSystem::readLayoutInputs(Sink& out) const {
    // Every canvas fills the same screen; the canvases' and layout components' settings
    // change through setters, which count as layout changes.
    const Vec2 screen = scene_.engine().platform().screenSize();
    Push(out, screen.x);
    Push(out, screen.y);
    for (const ScrollRect* scroll : scrolls_) {
        // Content and viewport may sit anywhere; what the clamp reads of them goes in
        // whole (reading the position settles it, as the clamp itself would).
        const RectTransform* content = scroll->content.get();
        // The address itself is an input, so swapping the content for another object at the same
        // position still counts as a change.
        Push(out, content);
        Push(out, scroll->viewport.get());
        Push(out, scroll->scrollRange());
        if (content != nullptr) Push(out, Vec3(content->anchoredPosition()));
    }
}

void UiSystem::Enlist(Canvas& canvas) {
    const auto before = [](const Canvas* a, const Canvas* b) {
        const std::uint64_t oa = a->gameObject().sequence();
        const std::uint64_t ob = b->gameObject().sequence();
        return oa < ob;
    };
    // Keeps the list sorted by sequence number, which later decides between canvases of equal
    // sorting order.
    canvases_.insert(std::upper_bound(canvases_.begin(), canvases_.end(), &canvas, before),
                     &canvas);
    rootsKnown_ = false;
}

void UiSystem::Delist(Canvas& canvas) {
    // The list holds plain pointers that roots() follows, so a canvas has to be taken out before
    // it is freed.
    std::erase(canvases_, &canvas);
    rootsKnown_ = false;
}

// Compares what roots() last saw with the present state. The records in rootsSeen_ match canvases_
// index by index, which holds because enlisting or delisting clears rootsKnown_ and this returns
// before the loop.
bool UiSystem::rootsCurrent() const {
    // A destroyed canvas changed the shape, so the rest may be asked.
    if (!rootsKnown_ || rootsShape_ != scene_.shapeChanges()) return false;
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        const Canvas& c = *canvases_[i];
        const CanvasSeen& seen = rootsSeen_[i];
        // isActiveAndEnabled(), spelled out so that it inlines.
        const bool running = c.enabled() && !c.isDestroyed() && c.gameObject().activeInHierarchy();
        if (running != seen.running || c.sortingOrder() != seen.sortingOrder) return false;
    }
    return true;
}

const std::vector<Canvas*>& UiSystem::roots() const {
    if (rootsCurrent()) return roots_;
    rootsSeen_.clear();
    // Canvases that are not running are recorded as well, so that switching one on is noticed.
    for (const Canvas* c : canvases_)
        rootsSeen_.push_back({!c->isDestroyed() && c->isActiveAndEnabled(), c->sortingOrder()});
    rootsShape_ = scene_.shapeChanges();
    rootsKnown_ = true;
    roots_.clear();
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        if (!rootsSeen_[i].running) continue;
        bool nested = false;
        // Any canvas above makes this one nested, even a disabled one.
        for (GameObject* o = c->gameObject().parent(); o != nullptr && !nested; o = o->parent())
            nested = o->GetComponent<Canvas>() != nullptr;
        if (!nested) roots_.push_back(c);
    }
    // A stable insertion sort: a handful of canvases, and no buffer to allocate each frame.
    for (std::size_t i = 1; i < roots_.size(); ++i) {
        Canvas* c = roots_[i];
        std::size_t j = i;
        // The strict comparison leaves equals in place: orders 2, 0, 0 become 0, 0, 2 with the two
        // zeros still in sequence order.
        for (; j > 0 && c->sortingOrder() < roots_[j - 1]->sortingOrder(); --j)
            roots_[j] = roots_[j - 1];
        roots_[j] = c;
    }
    return roots_;
}

void UiSystem::DispatchPending() {
    if (queue_.empty()) return;
    RebuildLayout();
    // Runs until the queue is empty, so input that a handler queues is dispatched in the same
    // call. The layout is not redone between entries here.
    while (!queue_.empty()) {
        // Copied out, because a reference to the front entry would dangle after the pop.
        const Input in = queue_.front();
        queue_.pop_front();
        handle(in);
    }
}

PointerEventData UiSystem::eventFor(const Pointer& p, const Input& in) const {
    PointerEventData e;
    e.pointerId = in.pointerId;
    e.position = in.position;
    e.pressPosition = p.pressPosition;
    // Measured from the pointer's last position, so that must still be the old one here: from
    // (100, 50) to (103, 54) gives (3, 4).
    e.delta = in.position - p.position;
    e.scrollDelta = in.scrollDelta;
    e.dragging = p.dragging;
    return e;
}

void UiSystem::handle(const Input& in) {
    // The first input with an id creates its state.
    Pointer& p = pointers_[in.pointerId];
    switch (in.kind) {
        case Kind::down:
            down(p, in);
            break;
        case Kind::move:
            move(p, in);
            break;
        case Kind::up:
            up(p, in);
            break;
        case Kind::scroll: {
            // Scrolling leaves hover, press and drag alone. With nothing under the pointer the
            // target is null and Send does nothing.
            const PointerEventData e = eventFor(p, in);
            Send<IScrollHandler>(FindHandler<IScrollHandler>(Raycast(in.position)),
                                 [&e](IScrollHandler& h) { h.OnScroll(e); });
            break;
        }
    }
    // Moved on only after the event has been handled, since eventFor takes the delta from the old
    // value.
    p.position = in.position;
}

void UiSystem::updateHover(Pointer& p, GameObject* hit, const PointerEventData& e) {
    // Only the difference between the two chains is reported. Going from A/B/C to A/D, C and B get
    // an exit, D gets an enter, and A, which is in both, hears nothing.
    const std::vector<GameObject*> now = Chain(hit);
    std::vector<Ref<GameObject>> before = p.hovered;
    for (const Ref<GameObject>& old : before) {
        // An object that has gone since the last event yields null and gets no exit.
        GameObject* o = old.get();
        if (o != nullptr && std::find(now.begin(), now.end(), o) == now.end())
            Send<IPointerExitHandler>(o, [&e](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    // Enters run from the outermost object inwards, the reverse of the exits.
    for (std::size_t i = now.size(); i-- > 0;) {
        GameObject* o = now[i];
        const bool known = std::any_of(before.begin(), before.end(),
                                       [o](const Ref<GameObject>& r) { return r.get() == o; });
        if (!known)
            Send<IPointerEnterHandler>(o, [&e](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
    p.hovered.assign(now.begin(), now.end());
}

void UiSystem::leaveAll(Pointer& p, const PointerEventData& e) {
    // No hit means an empty chain, so each object still hovered gets its exit.
    updateHover(p, nullptr, e);
}

void UiSystem::down(Pointer& p, const Input& in) {
    // Set before the event is made, so a press reports no movement even when a finger lands far
    // from its last position.
    p.position = in.position;
    p.pressPosition = in.position;
    const PointerEventData e = eventFor(p, in);
    GameObject* hit = Raycast(in.position);
    updateHover(p, hit, e);
    p.down = true;
    p.dragging = false;
    p.eligibleForClick = true;
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    // With no down handler in the chain, the click handler counts as the pressed object, so move()
    // can still tell whether a drag belongs to something else.
    if (pressed == nullptr) pressed = FindHandler<IPointerClickHandler>(hit);
    p.pressed = pressed;
    p.clickTarget = FindHandler<IPointerClickHandler>(hit);
    p.dragTarget = FindHandler<IDragHandler>(hit);
    // Sent last, once all targets are stored, so a handler that rearranges the tree does not alter
    // what this press is tied to.
    Send<IPointerDownHandler>(pressed, [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiSystem::move(Pointer& p, const Input& in) {
    PointerEventData e = eventFor(p, in);
    // Hover follows the pointer whether or not it is held down; the rest needs a press and a drag
    // target.
    updateHover(p, Raycast(in.position), e);
    if (!p.down) return;
    GameObject* drag = p.dragTarget.get();
    if (drag == nullptr) return;
    // Distance counts from the press point, not the last move, so many small steps add up to a
    // drag while trembling around one spot does not.
    if (!p.dragging && (in.position - p.pressPosition).length() >= kDragThreshold) {
        p.dragging = true;
        // The event was made before the drag began, so its flag is brought up to date by hand.
        e.dragging = true;
        Send<IDragHandler>(drag, [&e](IDragHandler& h) { h.OnBeginDrag(e); });
        // A drag that belongs to something else (a list under a button) takes the press.
        if (p.pressed.get() != drag) {
            Send<IPointerUpHandler>(p.pressed.get(),
                                    [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
            p.pressed.reset();
            // The old press has just had its pointer up; forgetting it keeps up() from sending a
            // second one, and clearing this flag stops the click.
            p.eligibleForClick = false;
        }
    }
    // The move that starts a drag also delivers the first OnDrag, right after OnBeginDrag.
    if (p.dragging) Send<IDragHandler>(drag, [&e](IDragHandler& h) { h.OnDrag(e); });
}

void UiSystem::up(Pointer& p, const Input& in) {
    // A release without a press, such as a second one in a row, sends nothing.
    if (!p.down) return;
    PointerEventData e = eventFor(p, in);
    GameObject* hit = Raycast(in.position);
    GameObject* pressed = p.pressed.get();
    Send<IPointerUpHandler>(pressed, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickTarget = p.clickTarget.get();
    // The release must lead to the same click handler as the press, though not to the same
    // graphic: pressing a button's label and releasing on its background still clicks. A drag by
    // the pressed object itself does not cancel the click.
    if (p.eligibleForClick && clickTarget != nullptr &&
        FindHandler<IPointerClickHandler>(hit) == clickTarget)
        Send<IPointerClickHandler>(clickTarget,
                                   [&e](IPointerClickHandler& h) { h.OnPointerClick(e); });
    // Comes after the pointer up and the click, and the state is cleared only afterwards, so
    // handlers of all three still see the dragging flag.
    if (p.dragging)
        Send<IDragHandler>(p.dragTarget.get(), [&e](IDragHandler& h) { h.OnEndDrag(e); });
    p.down = false;
    p.dragging = false;
    p.pressed.reset();
    p.clickTarget.reset();
    p.dragTarget.reset();
    // A lifted finger is no longer over anything, while the mouse goes on hovering where it is.
    if (in.pointerId != kMouse) leaveAll(p, e);
}

}  // namespace engine
