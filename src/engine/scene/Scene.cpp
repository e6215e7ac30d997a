/*
 * Runs a scene's frame as a series of passes over sorted component lists and system lists, and
 * frees what was destroyed once the passes are over. Components enter the lists through join(),
 * and each pass calls only those that are enabled and still need it. Hooks may create, enable or
 * destroy things mid-pass, so insert() corrects the pass's cursor, while removal from the
 * component lists and freeing wait for flushDestroyed(). One sequence counter numbers objects and
 * components alike, which gives both the visiting order and the test for what is too new to run.
 */
#include "engine/scene/Scene.hpp"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Tear down in reverse creation order so children go before the systems they use.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        // Destroying a root takes its whole subtree along, so objects with a parent are reached
        // through it.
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
    // The ancestors have already given up the branch's count. With the link cut, a layout
    // component that counts itself out while dying lowers counts only inside the branch, not the
    // old ancestors' a second time.
    object.parent_ = nullptr;
    NoteShapeChange();
    object.transform().noteMoved();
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
    // RunFrame() calls this every frame, so all calls after the first must cost nothing.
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

// A component that has not started goes on all three lists, so its Start can be followed by Update
// and LateUpdate in the same frame. The bits in lists_ prevent a second entry when it is switched
// off and on before the lists are pruned.
void Scene::join(Component& component) {
    if (!component.started_ && (component.lists_ & Component::kStarting) == 0) {
        component.lists_ |= Component::kStarting;
        insert(starting_, component);
    }
    if ((!component.started_ || component.updates_) &&
        (component.lists_ & Component::kUpdating) == 0) {
        component.lists_ |= Component::kUpdating;
        insert(updating_, component);
    }
    if ((!component.started_ || component.lateUpdates_) &&
        (component.lists_ & Component::kLateUpdating) == 0) {
        component.lists_ |= Component::kLateUpdating;
        insert(lateUpdating_, component);
    }
}

void Scene::insert(TickList& list, Component& component) {
    const auto before = [](const Component* a, const Component* b) {
        // The owner's number decides first: component 9 on object 3 comes before component 6 on
        // object 5.
        const std::uint64_t oa = a->owner_->sequence();
        const std::uint64_t ob = b->owner_->sequence();
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    };
    const auto at = std::upper_bound(list.items.begin(), list.items.end(), &component, before);
    const auto index = static_cast<std::size_t>(at - list.items.begin());
    list.items.insert(at, &component);
    // With the cursor at 4, an insert at 2 pushes the running component to 5. Unless the cursor
    // follows, the loop would call that component again.
    if (passing_ == &list && index <= list.cursor) ++list.cursor;
}

void Scene::noteAdded(Component& component) {
    // The hold needs no clearing: the next pass raises passes_, and the stored number no longer
    // matches.
    if (passing_ != nullptr && passing_->items[passing_->cursor]->owner_ == component.owner_)
        component.heldPass_ = passes_;
}

template <class Fn>
void Scene::forEachRunningComponent(TickList& list, Fn&& fn) {
    // Objects made during the pass join from the next frame; so do components added to
    // an object the pass has already reached. Anything older runs.
    const std::uint64_t objectLimit = sequence_;
    ++passes_;
    passing_ = &list;
    // The place is kept in a local between hooks, only hooks move it.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Component& comp = *list.items[i];
        // With a limit of 20, component 23 on new object 22 is skipped. Component 23 on object 8
        // may run if its place is still ahead, unless it was added while the pass was at object 8
        // itself.
        if (comp.sequence_ > objectLimit &&
            (comp.owner_->sequence() > objectLimit || comp.heldPass_ == passes_)) {
            continue;
        }
        // Every change of the object's or the component's state sends the hooks at once,
        // so between hooks this is isActiveAndEnabled().
        if (!comp.enableSent_) continue;
        // A hook can shift this component by inserting before it, so the place is handed to
        // insert() and read back after the call.
        list.cursor = i;
        fn(comp);
        i = list.cursor;
    }
    passing_ = nullptr;
}

template <auto Hook, auto Has>
void Scene::runSystems(SystemList& list) {
    // Index loop: a hook may make a system, which then runs in this pass too.
    std::vector<SceneSystem*>& items = list.items;
    for (std::size_t i = 0; i < items.size(); ++i)
        (items[i]->*Hook)();
    // Each system past `proven` has now had its first call, and a base hook has cleared its flag.
    // With 3 proven and 5 listed, one cleared flag leaves 4, all proven.
    if (list.proven == items.size()) return;
    const auto fresh = items.begin() + static_cast<std::ptrdiff_t>(list.proven);
    items.erase(std::remove_if(fresh, items.end(), [](const SceneSystem* s) { return !(s->*Has); }),
                items.end());
    list.proven = items.size();
}

void Scene::RunFrame() {
    Activate();
    runSystems<&SceneSystem::PreUpdate, &SceneSystem::preUpdates_>(preUpdatingSystems_);
    forEachRunningComponent(starting_, [this](Component& c) {
        if (c.started_) return;
        c.runStartIfNeeded();
        ticksStale_ = true;
    });
    forEachRunningComponent(updating_, [this](Component& c) {
        // A component made after this frame's start pass is already on this list; it waits here
        // until the next frame has started it.
        if (!c.started_ || !c.updates_) return;
        c.Update();
        // Erasing the entry now would shift the items under the running pass, so it is only noted
        // for pruneTickLists().
        if (!c.updates_) ticksStale_ = true;
    });
    runSystems<&SceneSystem::Update, &SceneSystem::updates_>(updatingSystems_);
    forEachRunningComponent(lateUpdating_, [this](Component& c) {
        if (!c.started_ || !c.lateUpdates_) return;
        c.LateUpdate();
        if (!c.lateUpdates_) ticksStale_ = true;
    });
    runSystems<&SceneSystem::LateUpdate, &SceneSystem::lateUpdates_>(lateUpdatingSystems_);
    flushDestroyed();
}

void Scene::flushDestroyed() {
    // The lists hold raw pointers, so dead components must leave them before their memory is freed
    // below.
    if (ticksStale_) pruneTickLists();
    if (!pendingFree_) return;
    pendingFree_ = false;
    for (auto& obj : objects_) {
        if (!obj->isDestroyed()) obj->removeDestroyedComponents();
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->isDestroyed(); });
}

void Scene::pruneTickLists() {
    ticksStale_ = false;
    const auto prune = [](TickList& list, std::uint8_t flag, auto needed) {
        std::erase_if(list.items, [flag, needed](Component* c) {
            if (c->enableSent_ && !c->isDestroyed() && needed(*c)) return false;
            // Clearing the bit lets join() put the component back if it is enabled again later.
            c->lists_ = static_cast<std::uint8_t>(c->lists_ & ~flag);
            return true;
        });
    };
    prune(starting_, Component::kStarting, [](const Component& c) { return !c.started_; });
    prune(updating_, Component::kUpdating,
          [](const Component& c) { return !c.started_ || c.updates_; });
    prune(lateUpdating_, Component::kLateUpdating,
          [](const Component& c) { return !c.started_ || c.lateUpdates_; });
}

}  // namespace engine
