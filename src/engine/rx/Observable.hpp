#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Subscription.hpp"

namespace engine::rx {

// The value of streams whose events carry nothing (a click, a tick of the frame).
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

// One subscriber as a source sees it: the handler and the subscription's shared state.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::shared_ptr<SubscriptionLink> link;
};

// Hands `value` to `observer` if its subscription still holds; false once it has ended,
// so the source can forget it.
template <class T>
bool Deliver(const Observer<T>& observer, const T& value) {
    if (!observer.link->live()) return false;
    if (observer.link->enabledOwnersActive()) observer.onNext(value);
    return observer.link->live();
}

namespace detail {

// Handlers and filters may take the value or nothing at all.
template <class F, class T>
decltype(auto) invokeWith(F& fn, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        return fn(value);
    } else {
        return fn();
    }
}

}  // namespace detail

// A stream of values that anyone may subscribe to. Filters and maps build new streams
// over it; every subscription reaches back to the source that produced it.
template <class T>
class Observable {
  public:
    using SubscribeFn = std::function<void(Observer<T>)>;

    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    // Calls `handler` (taking the value or nothing) for every value from now on.
    template <class F>
    Subscription Subscribe(F handler) const {
        auto link = std::make_shared<SubscriptionLink>();
        subscribe_(Observer<T>{
            [fn = std::move(handler)](const T& v) mutable { detail::invokeWith(fn, v); }, link});
        return Subscription(link);
    }

    // Only the values for which `predicate` (taking the value or nothing) holds.
    template <class P>
    [[nodiscard]] Observable<T> Where(P predicate) const {
        auto source = subscribe_;
        return Observable<T>([source, predicate](Observer<T> down) mutable {
            auto next = std::move(down.onNext);
            source(Observer<T>{[next, predicate](const T& v) mutable {
                                   if (detail::invokeWith(predicate, v)) next(v);
                               },
                               std::move(down.link)});
        });
    }

    // Each value turned into `map(value)`.
    template <class F>
    [[nodiscard]] auto Select(F map) const {
        using U = std::decay_t<decltype(detail::invokeWith(map, std::declval<const T&>()))>;
        auto source = subscribe_;
        return Observable<U>([source, map](Observer<U> down) mutable {
            auto next = std::move(down.onNext);
            source(
                Observer<T>{[next, map](const T& v) mutable { next(detail::invokeWith(map, v)); },
                            std::move(down.link)});
        });
    }

    // The first `count` values, then the subscription ends by itself.
    [[nodiscard]] Observable<T> Take(int count) const {
        auto source = subscribe_;
        return Observable<T>([source, count](Observer<T> down) {
            if (count <= 0) {
                down.link->Dispose();
                return;
            }
            auto left = std::make_shared<int>(count);
            auto next = std::move(down.onNext);
            std::weak_ptr<SubscriptionLink> weakLink = down.link;
            source(Observer<T>{[next, left, weakLink](const T& v) {
                                   next(v);
                                   if (--*left <= 0) {
                                       if (auto link = weakLink.lock()) link->Dispose();
                                   }
                               },
                               std::move(down.link)});
        });
    }

  private:
    SubscribeFn subscribe_;
};

}  // namespace engine::rx
