/*
 * Builds scenes by name and swaps them in, keeping one active at a time. LoadScene() swaps at once
 * only when no scene is active; otherwise the request waits for BeginFrame(), so the running scene
 * is not freed in the middle of its own hooks. An asynchronous load takes at least two
 * BeginFrame() calls, one to build and one to swap, and a waiting LoadScene() request goes ahead
 * of it.
 */
#include "engine/scene/SceneManager.hpp"

#include <stdexcept>

#include "engine/scene/Registry.hpp"

namespace engine {

SceneManager::~SceneManager() {
    background_.reset();
    if (Registry::loadedScene() == active_.get()) Registry::setLoadedScene(nullptr);
    active_.reset();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders_.contains(name);
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& [name, builder] : builders_)
        names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("unknown scene: " + name);
    if (active_ == nullptr) {
        swapIn(build(name));
        return;
    }
    // A later call before the next BeginFrame() replaces this name, so the last request wins.
    pendingName_ = name;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("unknown scene: " + name);
    backgroundName_ = name;
    background_.reset();
    backgroundLoad_ = std::make_shared<AsyncLoad>();
    return backgroundLoad_;
}

void SceneManager::BeginFrame() {
    if (!pendingName_.empty()) {
        const std::string name = std::move(pendingName_);
        // Cleared before the swap, because a hook waking in the new scene may call LoadScene()
        // again and that request must survive.
        pendingName_.clear();
        swapIn(build(name));
        return;
    }
    if (!backgroundLoad_) return;
    if (!background_) {
        // Built in one go; the caller sees it as ready but held back.
        background_ = build(backgroundName_);
        backgroundLoad_->progress = 0.9f;
        return;
    }
    if (backgroundLoad_->allowSceneActivation) {
        // Taken out of the member first, so a hook that starts another asynchronous load during
        // the swap gets its own handle, and this one is still marked done.
        auto load = std::move(backgroundLoad_);
        swapIn(std::move(background_));
        load->progress = 1.0f;
        load->isDone = true;
    }
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    auto scene = std::make_unique<Scene>(engine_, name);
    builders_.at(name)(*scene);
    return scene;
}

void SceneManager::swapIn(std::unique_ptr<Scene> scene) {
    // The old scene goes first, so its managers no longer count when the new ones wake.
    Registry::setLoadedScene(nullptr);
    active_.reset();
    active_ = std::move(scene);
    // Set before Activate(), so managers can find one another through the registry while they
    // wake.
    Registry::setLoadedScene(active_.get());
    active_->Activate();
}

}  // namespace engine
