#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/time/Owner.hpp"

namespace engine {
class Component;
}

namespace engine::rx {

// The shared state of one subscription. Sources ask it before every delivery, so a
// handler never runs for an owner that is already destroyed, even within the same frame.
class SubscriptionLink {
  public:
    // Ends the subscription; the source drops it at its next pass.
    void Dispose() { disposed_ = true; }
    // Ends the subscription when `owner` is destroyed (a scene owner changes nothing).
    void BindTo(const Owner& owner);
    // Ends it when `component` is destroyed and holds deliveries while it is not active
    // and enabled.
    void BindWhileEnabled(Component& component);

    // Not disposed and every owner still there; disposes itself otherwise.
    [[nodiscard]] bool live() {
        if (disposed_) return false;
        // Sources ask before every delivery, every frame: the owners are looked at here,
        // where the call inlines, and only a gone one takes the way out.
        for (const Owner& o : owners_) {
            if (!o.alive()) return endWithOwner();
        }
        return enabledOwners_.empty() || enabledOwnersThere();
    }
    // Every enabled-binding currently active and enabled, asked of a link known to be
    // live (so each of them is still there).
    [[nodiscard]] bool enabledOwnersActive() const {
        return enabledOwners_.empty() || allEnabledOwnersActive();
    }

  private:
    // Disposes the link because an owner is gone; false, for live() to return.
    bool endWithOwner();
    // Every enabled-binding still there; disposes the link otherwise.
    [[nodiscard]] bool enabledOwnersThere();
    [[nodiscard]] bool allEnabledOwnersActive() const;

    bool disposed_ = false;
    std::vector<Owner> owners_;
    std::vector<Ref<Component>> enabledOwners_;
};

// The handle Subscribe returns. Dropping it does not end the subscription: bind it to an
// owner with AddTo, or Dispose it.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<SubscriptionLink> link) : link_(std::move(link)) {}

    // Ends the subscription now; no further value reaches its handler.
    void Dispose();
    // True once disposed, by hand, by its owner's end or by its source's end.
    [[nodiscard]] bool isDisposed() const;
    // Ends the subscription when `owner` is destroyed.
    Subscription& AddTo(Owner owner);
    // Ends it when `component` is destroyed; while the component is disabled or its
    // object inactive, values pass it by.
    Subscription& AddToEnabled(Component& component);

  private:
    std::shared_ptr<SubscriptionLink> link_;
};

}  // namespace engine::rx
