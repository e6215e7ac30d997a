#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.hpp"

namespace engine {

class Engine;

// Progress of a background scene load. The new scene waits at 0.9 until
// allowSceneActivation is true, then replaces the old one.
struct AsyncLoad {
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Knows the game's scenes by name (each one a builder function) and switches between
// them between frames, so no frame ever runs half in one scene and half in another.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Makes `name` loadable.
    void Register(const std::string& name, Builder builder);
    [[nodiscard]] bool HasScene(const std::string& name) const;
    // Every loadable scene's name, in alphabetical order.
    [[nodiscard]] std::vector<std::string> SceneNames() const;

    // Replaces the loaded scene before the next frame (at once when no scene is loaded).
    void LoadScene(const std::string& name);
    // Builds `name` in the background; see AsyncLoad.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

    // A switch asked for (at once or in the background) has not happened yet.
    [[nodiscard]] bool switchPending() const {
        return !pendingName_.empty() || backgroundLoad_ != nullptr;
    }

    // The loaded scene, or nullptr.
    [[nodiscard]] Scene* active() const { return active_.get(); }

    // Applies pending switches; the engine calls it at the start of every frame.
    void BeginFrame();

  private:
    std::unique_ptr<Scene> build(const std::string& name);
    void swapIn(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::string pendingName_;
    std::unique_ptr<Scene> background_;
    std::string backgroundName_;
    std::shared_ptr<AsyncLoad> backgroundLoad_;
};

}  // namespace engine
