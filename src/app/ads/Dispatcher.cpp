/*
 * Carries work from other threads to the main thread: ToMainThread wraps it with an owner check
 * and queues it, and the dispatcher's Update runs it.
 */
#include "app/ads/Dispatcher.hpp"

#include "engine/scene/Scene.hpp"

namespace delve {

void Dispatcher::Queue::Invoke(std::function<void()> action) {
    const std::lock_guard hold(lock_);
    pending_.push_back(std::move(action));
    queued_.store(true, std::memory_order_release);
}

void Dispatcher::Queue::RunAll() {
    if (!queued_.load(std::memory_order_acquire)) return;
    const std::lock_guard hold(lock_);
    for (auto& action : pending_)
        action();
    pending_.clear();
    queued_.store(false, std::memory_order_relaxed);
}

void Dispatcher::Awake() {
    // The first dispatcher stays the instance; a later one destroys itself.
    if (instance && instance.get() != this) {
        scene().Destroy(*this);
        return;
    }
    instance = this;
}

void Dispatcher::Update() {
    pending_->RunAll();
}

ToMainThread::ToMainThread(engine::Component& owner) : owner_(&owner) {
    // Without a dispatcher the queue stays null and the call operator drops its work.
    if (Dispatcher::instance) queue_ = Dispatcher::instance->queue();
}

void ToMainThread::operator()(std::function<void()> work) const {
    if (!queue_) return;
    queue_->Invoke([owner = owner_, work = std::move(work)] {
        // The owner is checked when the work runs, as it may have gone since queuing.
        if (owner) work();
    });
}

}  // namespace delve
