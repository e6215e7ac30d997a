/*
 * Keeps the conditions that end a subscription in one link, shared by the source and the
 * subscriber's handle. Nothing is notified when an owner goes: live() notices at the next query
 * and sets disposed_, which is never cleared again. The handle only forwards to its link, and one
 * without a link counts as disposed.
 */
#include "engine/rx/Subscription.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"

namespace engine::rx {

void SubscriptionLink::BindTo(const Owner& owner) {
    if (owner.isScene()) return;
    if (!owner.alive()) disposed_ = true;
    owners_.push_back(owner);
}

void SubscriptionLink::BindWhileEnabled(Component& component) {
    enabledOwners_.emplace_back(component);
}

bool SubscriptionLink::endWithOwner() {
    disposed_ = true;
    return false;
}

bool SubscriptionLink::enabledOwnersThere() {
    for (const Ref<Component>& c : enabledOwners_) {
        if (c.get() == nullptr) return endWithOwner();
    }
    return true;
}

bool SubscriptionLink::allEnabledOwnersActive() const {
    // Dereferences each component without a null check, so live() must have returned true just
    // before.
    return std::all_of(enabledOwners_.begin(), enabledOwners_.end(),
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
