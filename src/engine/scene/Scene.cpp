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
    object.NoteLayoutChange();
    if (GameObject* p = object.parent()) {
        p->countLayoutDriver(-object.layoutDrivers_);
        p->detachChild(&object);
    }
    object.parent_ = nullptr;
    object.invalidateActive();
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

void Scene::join(Component& component) {
    if (component.listed_ || component.idle()) return;
    component.listed_ = true;
    const auto before = [](const Component* a, const Component* b) {
        const std::uint64_t oa = a->owner_->sequence();
        const std::uint64_t ob = b->owner_->sequence();
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    };
    const auto at = std::upper_bound(ticking_.begin(), ticking_.end(), &component, before);
    const auto index = static_cast<std::size_t>(at - ticking_.begin());
    ticking_.insert(at, &component);
    if (passing_ && index <= cursor_) ++cursor_;
}

template <class Fn>
void Scene::forEachRunningComponent(Fn&& fn) {
    // Objects made during the pass join from the next frame; so do components added to
    // an object the pass has already reached.
    const std::uint64_t objectLimit = sequence_;
    const GameObject* reached = nullptr;
    std::uint64_t componentLimit = 0;
    passing_ = true;
    for (cursor_ = 0; cursor_ < ticking_.size(); ++cursor_) {
        Component& comp = *ticking_[cursor_];
        const GameObject& obj = *comp.owner_;
        if (obj.sequence() > objectLimit) continue;
        if (&obj != reached) {
            reached = &obj;
            componentLimit = sequence_;
        }
        if (comp.sequence_ > componentLimit) continue;
        if (comp.isActiveAndEnabled()) fn(comp);
    }
    passing_ = false;
}

void Scene::RunFrame() {
    Activate();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->PreUpdate();
    forEachRunningComponent([](Component& c) { c.runStartIfNeeded(); });
    forEachRunningComponent([](Component& c) {
        if (c.started_ && c.updates_) c.Update();
    });
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->Update();
    forEachRunningComponent([](Component& c) {
        if (c.started_ && c.lateUpdates_) c.LateUpdate();
    });
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->LateUpdate();
    flushDestroyed();
}

void Scene::flushDestroyed() {
    std::erase_if(ticking_, [](Component* c) {
        if (c->enableSent_ && !c->isDestroyed() && !c->idle()) return false;
        c->listed_ = false;
        return true;
    });
    if (!pendingFree_) return;
    pendingFree_ = false;
    for (auto& obj : objects_) {
        if (!obj->isDestroyed()) obj->removeDestroyedComponents();
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->isDestroyed(); });
}

}  // namespace engine
