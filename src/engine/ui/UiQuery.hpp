#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Objects are named by a path: "itemActionPnl/useBtn" is a "useBtn" with an
// "itemActionPnl" somewhere above it. Each segment names an ancestor of the next one,
// not necessarily its parent, so layout objects in between need no mention.

// The segments of `path`; empty when the path is empty or has an empty segment.
std::vector<std::string> SplitUiPath(std::string_view path);
// Whether `obj` is the object `segments` name.
bool MatchesUiPath(const GameObject& obj, const std::vector<std::string>& segments);
// Names the UI helpers give by default ("Text", "Image"): such an object is a part of
// its parent rather than a thing of its own, and never appears in a path.
bool IsDefaultUiName(const std::string& name);
// The path that names `obj`: the names of its named ancestors below the root canvas,
// then its own. An object with a default name is described by its nearest named
// ancestor.
std::string UiPathOf(const GameObject& obj);
// Every object under the scene's active root canvases, inactive ones included, in draw
// order: bottom canvas first, parents before children, earlier siblings first.
std::vector<GameObject*> UiObjectsInDrawOrder(const Scene& scene);

// The UI objects that are on screen at the moment it is taken: active, under no canvas
// group at alpha 0, and drawing something or catching touches, themselves or through
// something inside them. A part clipped away by a mask does not count.
class ShownUi {
  public:
    explicit ShownUi(const Scene& scene);
    [[nodiscard]] bool contains(const GameObject& obj) const { return shown_.contains(&obj); }

  private:
    std::unordered_set<const GameObject*> shown_;
};

}  // namespace engine
