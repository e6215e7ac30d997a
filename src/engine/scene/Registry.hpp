#pragma once

namespace engine {

class Scene;

// The one global of the game: which scene is loaded, so single-instance managers can
// find one another by type. The scene manager keeps it current.
class Registry {
  public:
    [[nodiscard]] static Scene* loadedScene() { return scene_; }
    static void setLoadedScene(Scene* scene) { scene_ = scene; }

  private:
    static inline Scene* scene_ = nullptr;
};

}  // namespace engine
