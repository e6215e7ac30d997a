#include "engine/rx/Subscription.hpp"

#include <algorithm>

#include "engine/scene/Component.hpp"

namespace engine::rx {

void SubscriptionLink::BindTo(const Owner& owner) {
    if (owner.isScene()) return;
    if (!owner.alive()) disposed_ = true;
    owners_.push_back(owner);
}

void SubscriptionLink::BindWhileEnabled(Component& component) {
    enabledOwners_.emplace_back(component);
}

bool SubscriptionLink::live() {
    if (disposed_) return false;
    const bool ownersAlive =
        std::all_of(owners_.begin(), owners_.end(), [](const Owner& o) { return o.alive(); }) &&
        std::all_of(enabledOwners_.begin(), enabledOwners_.end(),
                    [](const Ref<Component>& c) { return c.get() != nullptr; });
    if (!ownersAlive) disposed_ = true;
    return !disposed_;
}

bool SubscriptionLink::deliverable() {
    return live() && std::all_of(enabledOwners_.begin(), enabledOwners_.end(),
                                 [](const Ref<Component>& c) { return c->isActiveAndEnabled(); });
}

void Subscription::Dispose() {
    if (link_) link_->Dispose();
}

bool Subscription::isDisposed() const {
    return !link_ || !link_->live();
}

Subscription& Subscription::AddTo(Owner owner) {
    if (link_) link_->BindTo(owner);
    return *this;
}

Subscription& Subscription::AddToEnabled(Component& component) {
    if (link_) link_->BindWhileEnabled(component);
    return *this;
}

}  // namespace engine::rx
