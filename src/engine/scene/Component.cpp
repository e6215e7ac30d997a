#include "engine/scene/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
Engine& Component::engine() const {
    return owner_->scene().engine();
}
const Time& Component::time() const {
    return engine().time();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    owner_->NoteLayoutChange();
    refreshActivation();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !isDestroyed() && owner_->activeInHierarchy();
}

void Component::refreshActivation() {
    if (isDestroyed() || !owner_->scene().isLive()) return;
    const bool running = owner_->activeInHierarchy();
    if (running && !awoken_) {
        awoken_ = true;
        Awake();
        if (isDestroyed()) return;
    }
    const bool shouldEnable = owner_->activeInHierarchy() && enabled_;
    if (shouldEnable && !enableSent_) {
        enableSent_ = true;
        owner_->scene().join(*this);
        OnEnable();
    } else if (!shouldEnable && enableSent_) {
        enableSent_ = false;
        owner_->scene().ticksStale_ = true;
        OnDisable();
    }
}

void Component::runStartIfNeeded() {
    if (started_ || !enableSent_) return;
    started_ = true;
    Start();
}

void Component::destroyNow() {
    if (isDestroyed()) return;
    owner_->scene().ticksStale_ = true;
    if (enableSent_) {
        enableSent_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    owner_->NoteLayoutChange();
    markDestroyed();
    owner_->forgetLookups();
    owner_->scene().NoteShapeChange();
}

}  // namespace engine
