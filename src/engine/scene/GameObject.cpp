/*
 * Keeps a scene node's tree links, cached active state and layout component counts in step while
 * hooks may be changing the tree. Switching or re-parenting an object first changes its own state,
 * then drops the subtree's cached answers, and only then sends hooks down through
 * propagateActivation(). Destruction marks objects and components here but leaves the freeing to
 * the Scene, so raw child pointers stay readable in the meantime.
 */
#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/scene/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)),
      scene_(scene),
      sequence_(scene.nextSequence()),
      transform_(*this) {}

GameObject::~GameObject() = default;

// A switched-off object answers without asking its parent, so its 0 can be known while the
// parent's answer is not. That 0 holds whatever the ancestors do.
bool GameObject::findActive() const {
    const bool active =
        activeSelf_ && !isDestroyed() && (parent_ == nullptr || parent_->activeInHierarchy());
    activeCache_ = active ? 1 : 0;
    return active;
}

void GameObject::invalidateActive() {
    if (activeCache_ < 0) return;
    activeCache_ = -1;
    for (GameObject* child : children_)
        child->invalidateActive();
}

void GameObject::countLayoutDriver(int delta) {
    if (delta == 0) return;
    for (GameObject* o = this; o != nullptr; o = o->parent_)
        o->layoutDrivers_ += delta;
    scene_.NoteLayoutChange();
}

// With one layout component on G, a change to its child A counts because G holds 1. A change to
// A's child B does not if A holds 0.
void GameObject::NoteLayoutChange() const {
    if (layoutDrivers_ > 0 || (parent_ != nullptr && parent_->layoutDrivers_ > 0))
        scene_.NoteLayoutChange();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || isDestroyed()) return;
    activeSelf_ = active;
    invalidateActive();
    // Every hook of the walk below asks; the parent's answer stands, so work it out here.
    static_cast<void>(findActive());
    NoteLayoutChange();
    transform_.noteMoved();
    propagateActivation();
}

void GameObject::propagateActivation() {
    // Snapshot: a hook may add components or children while we walk.
    const std::size_t count = components_.size();
    // The index stays good when a hook's new component reallocates the vector; adopt() refreshes
    // that one itself. The loop ends if a hook destroys this object.
    for (std::size_t i = 0; i < count && !isDestroyed(); ++i)
        components_[i]->refreshActivation();
    if (children_.empty()) return;
    const auto walk = [](std::span<GameObject* const> kids) {
        for (GameObject* child : kids) {
            // An earlier hook in this walk may have destroyed the child. Its memory remains until
            // the scene's flush, so the copied pointer can still be asked.
            if (!child->isDestroyed()) child->propagateActivation();
        }
    };
    // Pooled objects switch on and off all the time and carry a few children at most: their
    // snapshot stays off the heap.
    constexpr std::size_t kInlineKids = 8;
    if (children_.size() <= kInlineKids) {
        std::array<GameObject*, kInlineKids> kids{};
        const std::size_t n = children_.size();
        std::copy_n(children_.begin(), n, kids.begin());
        walk(std::span(kids.data(), n));
        return;
    }
    const std::vector<GameObject*> kids = children_;
    walk(kids);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    const Vec3 world = transform_.position();
    const bool wasActive = activeInHierarchy();
    NoteLayoutChange();
    if (parent_ != nullptr) {
        // The branch's count moves as a whole: if it holds 2, each old ancestor loses 2 here and
        // each new one gains 2 below.
        parent_->countLayoutDriver(-layoutDrivers_);
        parent_->detachChild(this);
    }
    parent_ = newParent;
    scene_.NoteShapeChange();
    transform_.noteMoved();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        parent_->countLayoutDriver(layoutDrivers_);
    }
    invalidateActive();
    NoteLayoutChange();
    if (keepWorld) transform_.setPosition(world);
    if (wasActive != activeInHierarchy()) propagateActivation();
}

void GameObject::setLayer(int value) {
    if (layer_ == value) return;
    layer_ = value;
    transform_.noteMoved();
}

void GameObject::SetAsLastSibling() {
    if (parent_ == nullptr) return;
    NoteLayoutChange();
    auto& siblings = parent_->children_;
    // The draw order is part of the tree's shape.
    if (siblings.back() != this) scene_.NoteShapeChange();
    std::erase(siblings, this);
    siblings.push_back(this);
}

int GameObject::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* child : children_) {
        if (!child->isDestroyed() && child->name == childName) return child;
    }
    return nullptr;
}

void GameObject::adopt(std::unique_ptr<Component> component) {
    component->attach(*this, scene_.nextSequence());
    scene_.noteAdded(*component);
    components_.push_back(std::move(component));
    // Lookups also remember misses, so a cached nullptr for this type has to go before the new
    // component's hooks run and ask for it.
    forgetLookups();
    scene_.NoteShapeChange();
    NoteLayoutChange();
    components_.back()->refreshActivation();
}

// Works bottom up: the children finish first, then this object's components, and only then does
// the object itself read as destroyed. The children list is cleared after invalidateActive() has
// walked it.
void GameObject::markSubtreeDestroyed() {
    for (GameObject* child : children_)
        child->markSubtreeDestroyed();
    for (auto& c : components_)
        c->destroyNow();
    invalidateActive();
    children_.clear();
    markDestroyed();
    activeCache_ = 0;
}

void GameObject::removeDestroyedComponents() {
    std::erase_if(components_,
                  [](const std::unique_ptr<Component>& c) { return c->isDestroyed(); });
}

// Removes only the list entry; SetParent() and Scene::Destroy() change the child's parent_
// themselves.
void GameObject::detachChild(GameObject* child) {
    std::erase(children_, child);
}

}  // namespace engine
