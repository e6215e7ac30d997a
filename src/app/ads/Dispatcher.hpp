#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace delve {

// The main-thread queue through which events from other threads reach the game: they
// queue an action, and the next frame runs it here.
class Dispatcher : public engine::Component {
  public:
    // The pending actions and their lock. Threads hold it shared, so queuing never touches
    // a dispatcher that has gone (what arrives then is dropped).
    class Queue {
      public:
        // Queues `action`; safe from any thread.
        void Invoke(std::function<void()> action);
        // Runs every queued action in order, holding the lock: an action must not queue.
        void RunAll();

      private:
        std::mutex lock_;
        std::vector<std::function<void()>> pending_;
        // Set with every action queued, cleared when they have run: most frames find the
        // queue empty without taking the lock.
        std::atomic<bool> queued_{false};
    };

    // The scene's one dispatcher.
    static inline engine::Ref<Dispatcher> instance;

    // Queues `action` for the next frame; safe from any thread.
    void Invoke(std::function<void()> action) { pending_->Invoke(std::move(action)); }
    // The queue, for handlers that run on other threads.
    [[nodiscard]] std::shared_ptr<Queue> queue() const { return pending_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<Queue> pending_ = std::make_shared<Queue>();
};

// Hands work from another thread to the main thread for one component: the work runs in
// the next frame through the scene's dispatcher, and not at all once the component has
// gone. Made on the main thread; used from any.
class ToMainThread {
  public:
    ToMainThread() = default;
    explicit ToMainThread(engine::Component& owner);

    void operator()(std::function<void()> work) const;

  private:
    std::shared_ptr<Dispatcher::Queue> queue_;
    engine::Ref<engine::Component> owner_;
};

}  // namespace delve
