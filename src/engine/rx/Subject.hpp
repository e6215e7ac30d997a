#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/rx/Observable.hpp"

namespace engine::rx {

// A source that the owner pushes values into by hand, delivered to every subscriber in
// the order they subscribed: button clicks, pointer events, slider changes. Subscribers
// added while a value is being delivered get the next one; the subject's end ends all
// of its subscriptions.
template <class T>
class Subject {
  public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() {
        for (auto& observer : state_->observers)
            observer->link->Dispose();
    }

    // Sends `value` to every live subscriber.
    void OnNext(const T& value = T{}) {
        std::shared_ptr<State> state = state_;  // a handler may end the subject's owner
        ++state->emitting;
        const std::size_t count = state->observers.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Observer<T>> observer = state->observers[i];
            Deliver(*observer, value);
        }
        if (--state->emitting == 0) state->prune();
    }

    // The stream of pushed values, safe to keep after the subject is gone.
    [[nodiscard]] Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = state_;
        return Observable<T>([weak](Observer<T> observer) {
            auto state = weak.lock();
            if (!state) {
                observer.link->Dispose();
                return;
            }
            if (state->emitting == 0) state->prune();
            state->observers.push_back(std::make_shared<Observer<T>>(std::move(observer)));
        });
    }

    // Shorthand for AsObservable().Subscribe(handler).
    template <class F>
    Subscription Subscribe(F handler) const {
        return AsObservable().Subscribe(std::move(handler));
    }

    // True while some subscription is still live.
    [[nodiscard]] bool hasObservers() const {
        return std::any_of(state_->observers.begin(), state_->observers.end(),
                           [](const auto& o) { return o->link->live(); });
    }

  private:
    struct State {
        std::vector<std::shared_ptr<Observer<T>>> observers;
        int emitting = 0;

        void prune() {
            std::erase_if(observers, [](const auto& o) { return !o->link->live(); });
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine::rx
