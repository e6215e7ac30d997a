#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

class Canvas;
class ContentSizeFitter;
class LayoutElement;
class LayoutGroup;
class ScrollRect;
class ShownUi;

// What a tap by name came to: done, or why a pointer could not make it.
struct TapResult {
    enum class Fault {
        none,
        // No object has that name or path.
        missing,
        // Inactive, under a canvas group at alpha 0, off screen or scrolled out of view.
        hidden,
        // Something else, or nothing that takes touches, lies under its centre.
        covered,
        // It, or a canvas group above it, is not interactable.
        inert,
    };
    Fault fault = Fault::none;
    // The object the name led to (the best candidate even when the tap failed).
    GameObject* target = nullptr;
    // Names the target and says what stands in the way.
    std::string message;

    [[nodiscard]] bool ok() const { return fault == Fault::none; }
};

// The UI machinery of one scene: lays out the canvases and hands pointer events to the
// topmost raycast target under the pointer. The platform queues its events between
// frames; they are dispatched at the start of the next frame, before any Update.
//
// Pointer 0 is the mouse (it hovers); other ids are touches (they leave on release).
class UiSystem : public SceneSystem {
  public:
    static constexpr int kMouse = 0;
    static constexpr int kTouch = 1;
    // Screen pixels a pressed pointer must travel before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit UiSystem(Scene& scene) : scene_(scene) {}

    // Pointer input in screen pixels (origin lower left), queued for the next frame.
    void PointerDown(Vec2 screen, int pointerId = kTouch);
    void PointerMove(Vec2 screen, int pointerId = kTouch);
    void PointerUp(Vec2 screen, int pointerId = kTouch);
    void Scroll(Vec2 screen, Vec2 delta);

    // Taps the centre of the first object called `objectName`, as a finger would (what
    // lies on top there gets the tap). False when no such active object is on a canvas.
    bool Click(const std::string& objectName);
    bool Click(const GameObject& target);
    // Puts a finger down on (or lifts it from) the centre of `target`.
    bool Press(const GameObject& target);
    bool Release(const GameObject& target);
    // The centre of `target` in screen pixels, if it is on a canvas.
    [[nodiscard]] std::optional<Vec2> ScreenCenterOf(const GameObject& target) const;

    // Every object that `path` names (see UiQuery.hpp), best first: those a tap would
    // reach, then those on screen, then the rest, each in draw order.
    std::vector<GameObject*> FindAll(std::string_view path);
    // The best of them, or nullptr.
    GameObject* Find(std::string_view path);
    // Whether a tap on `path` would reach an object that takes it, without tapping.
    TapResult CheckTap(std::string_view path);
    // Presses the object `path` names at its centre as a finger would (down and up, so a
    // click), or says why it cannot. The press is handled at the start of the next frame.
    TapResult Tap(std::string_view path);
    // Sets the slider `path` names to `value` (clamped to its range) and lets go of it,
    // as a player dragging it would; fails as Tap does, or when it is no slider.
    TapResult Slide(std::string_view path, float value);

    // The object whose graphic is the topmost raycast target at `screen`, or nullptr.
    [[nodiscard]] GameObject* Raycast(Vec2 screen) const;
    // Runs the queued pointer events now.
    void DispatchPending();
    // Applies every layout group, size fitter and scroll limit, parents first.
    void RebuildLayout();

    // A canvas woke: it joins the canvases this system knows, in creation order.
    void Enlist(Canvas& canvas);
    // The canvas is going away.
    void Delist(Canvas& canvas);
    // The canvases at the top of their UI trees, active, bottom one first; valid until
    // the next call. Only for a live scene, where every active canvas has woken.
    const std::vector<Canvas*>& roots() const;

    void PreUpdate() override;
    void LateUpdate() override;

  private:
    enum class Kind { down, move, up, scroll };
    struct Input {
        Kind kind;
        int pointerId;
        Vec2 position;
        Vec2 scrollDelta;
    };
    struct Pointer {
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 position;
        Vec2 pressPosition;
        Ref<GameObject> pressed;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        std::vector<Ref<GameObject>> hovered;
    };

    void handle(const Input& in);
    void down(Pointer& p, const Input& in);
    void move(Pointer& p, const Input& in);
    void up(Pointer& p, const Input& in);
    void updateHover(Pointer& p, GameObject* hit, const PointerEventData& e);
    void leaveAll(Pointer& p, const PointerEventData& e);
    [[nodiscard]] PointerEventData eventFor(const Pointer& p, const Input& in) const;
    [[nodiscard]] TapResult assess(GameObject& target, const ShownUi& shown) const;

    // Gathers what the layout reads besides the tree's shape, the rectangles, the pictures,
    // the canvases' and layout components' settings and where the placed children stand
    // (which the scene's change count covers): the screen and the scroll views. `out`
    // takes them one word at a time, from the scroll views the last plan found.
    template <class Sink>
    void readLayoutInputs(Sink& out) const;
    // Reads them into `out`.
    void collectLayoutInputs(std::vector<std::uint32_t>& out);
    // Plans again when the tree may have changed shape since the last plan.
    void ensurePlanned();
    // Finds again the scroll views those inputs come from, for the tree as it stands, and
    // has the transforms of the children that a layout group or fitter places watched.
    void planLayoutReads();

    // Whether roots_ still holds: no canvas came or went, the tree kept its shape, and
    // every canvas its switch and sorting order.
    [[nodiscard]] bool rootsCurrent() const;

    Scene& scene_;
    std::vector<Canvas*> canvases_;
    mutable std::vector<Canvas*> roots_;
    // What roots_ was found under: the tree's count of shape changes and, for each of
    // canvases_, whether it ran and its sorting order.
    struct CanvasSeen {
        bool running;
        int sortingOrder;
    };
    mutable bool rootsKnown_ = false;
    mutable std::uint64_t rootsShape_ = 0;
    mutable std::vector<CanvasSeen> rootsSeen_;
    // The scroll views the inputs are read from, found while the tree had this change
    // count: the tree's shape only changes with the count, so the search runs again only
    // then, not every frame. The root canvases change with it too where it matters: a
    // canvas that comes, goes, switches or changes its order with layout components below
    // it counts as a change, and one without any has nothing to lay out or read.
    std::vector<const ScrollRect*> scrolls_;
    std::uint64_t plannedChanges_ = 0;
    // How many words the inputs take under that plan.
    std::size_t plannedWords_ = 0;
    bool planned_ = false;
    // The last layout pass changed nothing, from these inputs at this change count: until
    // one of them changes another pass would change nothing either.
    bool layoutSettled_ = false;
    std::uint64_t settledChanges_ = 0;
    std::vector<std::uint32_t> settledInputs_;
    std::vector<std::uint32_t> inputs_;
    std::deque<Input> queue_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
