/*
 * Turns a component's own switch and its object's active state into hook calls, with flags that
 * keep them paired. attach must come first, because the other methods use the pointers it stores.
 * destroyNow closes only what was opened: OnDisable after an OnEnable, OnDestroy after an Awake.
 */
#include "engine/scene/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

void Component::attach(GameObject& owner, std::uint64_t sequence) {
    owner_ = &owner;
    transform_ = &owner.transform();
    scene_ = &owner.scene();
    time_ = &scene_->engine().time();
    sequence_ = sequence;
}

Engine& Component::engine() const {
    return scene_->engine();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    owner_->NoteLayoutChange();
    refreshActivation();
}

void Component::refreshActivation() {
    if (isDestroyed() || !scene_->isLive()) return;
    bool running = owner_->activeInHierarchy();
    if (running && !awoken_) {
        awoken_ = true;
        Awake();
        // Awake may destroy this component or switch its object off, so both are read again before
        // OnEnable is considered.
        if (isDestroyed()) return;
        running = owner_->activeInHierarchy();
    }
    const bool shouldEnable = running && enabled_;
    if (shouldEnable && !enableSent_) {
        // Set before the hook runs, so a nested refresh from inside OnEnable does not send it
        // twice.
        enableSent_ = true;
        // Most pooled components have started and run no frame hook: no pass list wants them.
        if (!started_ || updates_ || lateUpdates_) scene_->join(*this);
        OnEnable();
    } else if (!shouldEnable && enableSent_) {
        enableSent_ = false;
        // Pooled components mostly sit on no pass list by now: nothing to drop.
        if (lists_ != 0) scene_->ticksStale_ = true;
        OnDisable();
    }
}

void Component::runStartIfNeeded() {
    // While the component is not enabled, started_ stays false and Start waits for a later call.
    if (started_ || !enableSent_) return;
    started_ = true;
    Start();
}

void Component::destroyNow() {
    if (isDestroyed()) return;
    if (lists_ != 0) scene_->ticksStale_ = true;
    if (enableSent_) {
        enableSent_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    owner_->NoteLayoutChange();
    markDestroyed();
    owner_->forgetLookups();
    scene_->NoteShapeChange();
}

}  // namespace engine
