#include "engine/scene/Scene.hpp"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Tear down in reverse creation order so children go before the systems they use.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if (!(*it)->isDestroyed() && (*it)->parent() == nullptr) Destroy(**it);
    }
    objects_.clear();
    systems_.clear();
}

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& obj = *objects_.back();
    if (parent != nullptr) obj.SetParent(parent);
    return obj;
}

void Scene::Destroy(GameObject& object) {
    if (object.isDestroyed()) return;
    if (GameObject* p = object.parent()) p->detachChild(&object);
    object.parent_ = nullptr;
    object.markSubtreeDestroyed();
    pendingFree_ = true;
}

void Scene::Destroy(Component& component) {
    if (component.isDestroyed()) return;
    component.destroyNow();
    pendingFree_ = true;
}

GameObject* Scene::FindObject(const std::string& objectName) const {
    for (const auto& obj : objects_) {
        if (!obj->isDestroyed() && obj->name == objectName) return obj.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& objectTag) const {
    for (const auto& obj : objects_) {
        if (!obj->isDestroyed() && obj->activeInHierarchy() && obj->tag == objectTag) {
            return obj.get();
        }
    }
    return nullptr;
}

void Scene::Activate() {
    if (live_) return;
    live_ = true;
    // Index loop: waking components may create further objects.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& obj = *objects_[i];
        if (obj.isDestroyed()) continue;
        for (std::size_t c = 0; c < obj.components_.size(); ++c) {
            obj.components_[c]->refreshActivation();
        }
    }
}

template <class Fn>
void Scene::forEachRunningComponent(Fn&& fn) {
    // Objects and components added during the pass join from the next frame.
    const std::size_t objectCount = objects_.size();
    for (std::size_t i = 0; i < objectCount; ++i) {
        GameObject& obj = *objects_[i];
        if (obj.isDestroyed() || !obj.activeInHierarchy()) continue;
        const std::size_t componentCount = obj.components_.size();
        for (std::size_t c = 0; c < componentCount; ++c) {
            Component& comp = *obj.components_[c];
            if (comp.isActiveAndEnabled()) fn(comp);
        }
    }
}

void Scene::RunFrame() {
    Activate();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->PreUpdate();
    forEachRunningComponent([](Component& c) { c.runStartIfNeeded(); });
    forEachRunningComponent([](Component& c) {
        if (c.started_) c.Update();
    });
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->Update();
    forEachRunningComponent([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->LateUpdate();
    flushDestroyed();
}

void Scene::flushDestroyed() {
    if (!pendingFree_) return;
    pendingFree_ = false;
    for (auto& obj : objects_) {
        if (!obj->isDestroyed()) obj->removeDestroyedComponents();
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->isDestroyed(); });
}

}  // namespace engine
