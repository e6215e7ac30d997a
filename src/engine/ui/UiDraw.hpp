#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vec.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/UiTree.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectMask;
class Scene;
class Selectable;
class Text;

// One thing to draw on a canvas, already placed: the backend only paints it.
struct UiDrawItem {
    // Exactly one of these is set.
    const Image* image = nullptr;
    const Text* text = nullptr;
    // Where, in canvas space (origin at the canvas centre, y up), scales applied.
    Rect rect;
    // The graphic's colour times its control's state tint, alpha times the groups'.
    Color color;
    // The masks' overlap, when a mask is above it.
    std::optional<Rect> clip;
    // Size factor from the scales above it (text grows with a pressed button).
    Vec2 scale{1.0f, 1.0f};
};

// Everything one canvas shows, bottom first.
struct UiDrawList {
    const Canvas* canvas = nullptr;
    std::vector<UiDrawItem> items;
};

// The draw lists of every root canvas, bottom canvas first. Invisible items (alpha 0,
// empty rectangles, empty texts) are left out.
std::vector<UiDrawList> BuildUiDrawLists(const Scene& scene);

// Builds the draw lists frame after frame. Which objects under each root canvas hold which
// groups, masks, graphics and controls is worked out again only when the tree's shape or
// the root canvases change; what a frame can change without that (activity, switches,
// colours, places, texts) is read anew every time.
class UiDrawPlan {
  public:
    // The same lists as BuildUiDrawLists(scene), valid until the next call.
    const std::vector<UiDrawList>& Build(const Scene& scene);

  private:
    static constexpr std::uint32_t kNoParent = UINT32_MAX;
    // One object of a canvas's tree, in the order the walk meets them.
    struct Node {
        const GameObject* object = nullptr;
        const RectTransform* rect = nullptr;
        const RectMask* mask = nullptr;
        std::uint32_t parent = kNoParent;
        // One past the last node of its subtree.
        std::uint32_t end = 0;
        std::uint32_t groupsBegin = 0;
        std::uint32_t groupsEnd = 0;
        std::uint32_t graphicsBegin = 0;
        std::uint32_t graphicsEnd = 0;
    };
    // An image or text, with the controls (on its object, then on its parent) whose state
    // may tint it.
    struct Drawn {
        const Graphic* graphic = nullptr;
        const Image* image = nullptr;
        const Text* text = nullptr;
        std::uint32_t controlsBegin = 0;
        std::uint32_t controlsEnd = 0;
    };
    struct Root {
        Ref<const Canvas> canvas;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    // Whether the plan was made for this scene's tree and root canvases as they are.
    [[nodiscard]] bool current(const Scene& scene, const std::vector<Canvas*>& roots) const;
    void plan(const Scene& scene, const std::vector<Canvas*>& roots);
    void planObject(const GameObject& object, std::uint32_t parent);
    void walk(const Root& root, UiDrawList& list);

    const Scene* scene_ = nullptr;
    std::uint64_t shape_ = 0;
    std::vector<Root> roots_;
    std::vector<Node> nodes_;
    std::vector<const CanvasGroup*> groups_;
    std::vector<Drawn> drawn_;
    std::vector<const Selectable*> controls_;
    // The walk's state per node, and the places it works out, kept for their storage.
    std::vector<UiVisit> visits_;
    std::vector<UiPlace> places_;
    std::vector<std::uint32_t> placeOf_;
    std::vector<UiDrawList> lists_;
};

}  // namespace engine
