// Taps and slides by name: the way tests and scripts drive the UI as a player would.

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// `root` counts as within itself, so a tap landing on a button or on a label inside it passes
// alike. A null `obj` gives false.
bool IsWithin(const GameObject* obj, const GameObject& root) {
    for (; obj != nullptr; obj = obj->parent()) {
        if (obj == &root) return true;
    }
    return false;
}

TapResult Fail(TapResult::Fault fault, GameObject* target, std::string why) {
    return {fault, target, std::move(why)};
}

// Lower is better. An inert target ranks with a tappable one because assess reports inert only
// after its raycast has landed on the target.
int Rank(TapResult::Fault fault) {
    switch (fault) {
        case TapResult::Fault::none:
        case TapResult::Fault::inert:
            return 0;
        case TapResult::Fault::covered:
            return 1;
        case TapResult::Fault::hidden:
        case TapResult::Fault::missing:
            break;
    }
    return 2;
}

}  // namespace

// The first check that fails gives the answer, so their order decides which obstacle is named when
// there are several. The messages leave out the subject, and CheckTap puts the quoted path in
// front of them.
TapResult UiSystem::assess(GameObject& target, const ShownUi& shown) const {
    using Fault = TapResult::Fault;
    if (!target.activeInHierarchy()) {
        const GameObject* off = &target;
        // The climb goes on to the top and keeps the last inactive object it meets, since
        // switching on a lower one alone would show nothing. In A/B/C with A and C switched off,
        // the message names A.
        for (const GameObject* o = &target; o != nullptr; o = o->parent()) {
            if (!o->activeSelf()) off = o;
        }
        return Fail(Fault::hidden, &target,
                    off == &target ? "hidden (it is inactive)"
                                   : "hidden (" + Quoted(UiPathOf(*off)) + " is inactive)");
    }
    const auto* rt = target.GetComponent<RectTransform>();
    const Canvas* canvas = rt != nullptr ? rt->rootCanvas() : nullptr;
    if (canvas == nullptr || !canvas->enabled())
        return Fail(Fault::hidden, &target, "hidden (it is on no shown canvas)");
    if (GroupAlpha(target) <= 0.0f)
        return Fail(Fault::hidden, &target, "hidden (a canvas group makes it transparent)");
    if (!shown.contains(target))
        return Fail(Fault::hidden, &target, "hidden (nothing of it is on screen)");
    const auto at = ScreenCenterOf(target);
    const Vec2 screen = canvas->screenSize();
    if (!at || !Rect{0.0f, 0.0f, screen.x, screen.y}.contains(*at))
        return Fail(Fault::hidden, &target, "hidden (its centre is off the screen)");
    const Vec2 centre = canvas->ScreenToCanvas(*at);
    // Only masks on ancestors count, so the climb starts at the parent. An object that is partly
    // in view passes the `shown` test above but fails here if its centre is cut off, because the
    // centre is where the tap lands.
    for (const GameObject* o = target.parent(); o != nullptr; o = o->parent()) {
        const auto* mask = o->GetComponent<RectMask>();
        const auto* maskRect = o->GetComponent<RectTransform>();
        if (mask != nullptr && mask->enabled() && maskRect != nullptr &&
            !maskRect->canvasRect().contains(centre))
            return Fail(Fault::hidden, &target, "hidden (its centre is scrolled out of view)");
    }
    const GameObject* hit = Raycast(*at);
    if (hit == nullptr)
        return Fail(Fault::covered, &target, "not tappable (nothing at its centre takes touches)");
    if (!IsWithin(hit, target)) {
        const std::string by = UiPathOf(*hit);
        return Fail(Fault::covered, &target,
                    by.empty() ? "covered by an unnamed object" : "covered by " + Quoted(by));
    }
    // Looks only at Selectables on the target itself. A disabled component is passed over, so its
    // `interactable` flag does not matter.
    for (const Selectable* s : target.GetComponents<Selectable>()) {
        if (s->enabled() && !s->interactable)
            return Fail(Fault::inert, &target, "not interactable");
    }
    if (!GroupInteractable(target))
        return Fail(Fault::inert, &target, "not interactable (a canvas group above it is not)");
    return {Fault::none, &target, {}};
}

std::vector<GameObject*> UiSystem::FindAll(std::string_view path) {
    const std::vector<std::string> segments = SplitUiPath(path);
    if (segments.empty()) return {};
    // The ranks depend on rectangles and a raycast, so the layout has to be current before
    // anything is assessed.
    RebuildLayout();
    const ShownUi shown(scene_);
    std::vector<std::pair<int, GameObject*>> ranked;
    for (GameObject* o : UiObjectsInDrawOrder(scene_)) {
        if (MatchesUiPath(*o, segments)) ranked.emplace_back(Rank(assess(*o, shown).fault), o);
    }
    // Not under a shown canvas at all: still worth naming as hidden rather than missing.
    GameObject* any = scene_.FindObject(segments.back());
    // FindObject goes by the last segment alone, so the whole path is checked again here. The
    // none_of test keeps an object already ranked from being listed twice, and 2 is the rank of a
    // hidden one.
    if (any != nullptr && MatchesUiPath(*any, segments) &&
        std::none_of(ranked.begin(), ranked.end(),
                     [any](const auto& r) { return r.second == any; }))
        ranked.emplace_back(2, any);
    // Stable, so equal ranks stay in draw order: ranks 2, 0, 1, 0 come out as the second, fourth,
    // third and first object.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameObject*> found;
    found.reserve(ranked.size());
    for (const auto& r : ranked)
        found.push_back(r.second);
    return found;
}

GameObject* UiSystem::Find(std::string_view path) {
    const std::vector<GameObject*> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

TapResult UiSystem::CheckTap(std::string_view path) {
    const std::string name = Quoted(std::string(path));
    if (SplitUiPath(path).empty())
        return Fail(TapResult::Fault::missing, nullptr, name + " is not a name or path");
    // Find has just rebuilt the layout, so assessing the winner again below reads current
    // rectangles. The second pass is needed because Find returns the object without its fault or
    // message.
    GameObject* target = Find(path);
    if (target == nullptr)
        return Fail(TapResult::Fault::missing, nullptr,
                    name + " is missing (nothing has that name)");
    TapResult r = assess(*target, ShownUi(scene_));
    if (!r.ok()) r.message = name + " is " + r.message;
    return r;
}

TapResult UiSystem::Tap(std::string_view path) {
    TapResult r = CheckTap(path);
    if (!r.ok()) return r;
    // A check that passed has already found a centre, so `at` holds a value here.
    const auto at = ScreenCenterOf(*r.target);
    // Both calls only queue their event. The result therefore says that the tap would land as
    // things stand now, not what the click went on to do.
    PointerDown(*at);
    PointerUp(*at);
    return r;
}

// Acts on the slider at once instead of queueing input: the value is set directly, then a release
// event built here is handed to the slider. CheckTap comes first, so a covered or inert slider is
// refused as a tap would be.
TapResult UiSystem::Slide(std::string_view path, float value) {
    TapResult r = CheckTap(path);
    if (!r.ok()) return r;
    auto* slider = r.target->GetComponent<Slider>();
    if (slider == nullptr) {
        // Replaces the passing result, so ok() turns false while `target` still names the object
        // found.
        r.fault = TapResult::Fault::inert;
        r.message = Quoted(std::string(path)) + " is not a slider";
        return r;
    }
    slider->setValue(value);
    PointerEventData e;
    e.pointerId = kTouch;
    e.position = *ScreenCenterOf(*r.target);
    e.pressPosition = e.position;
    slider->OnPointerUp(e);
    return r;
}

}  // namespace engine
