#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.hpp"

namespace engine {

// A non-owning handle to a scene object or component that reads as empty once its
// target is destroyed, so callers never touch a dead object.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT(google-explicit-constructor)
    Ref(T* target) : ptr_(target) {  // NOLINT(google-explicit-constructor)
        if (target != nullptr) alive_ = static_cast<const Object*>(target)->lifetimeToken();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    // The target, or nullptr when there is none or it was destroyed.
    [[nodiscard]] T* get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
