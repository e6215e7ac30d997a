#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref can point at. The lifetime token lets handles notice
// destruction: a destroyed instance counts as absent even before its memory is freed.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    // True once Destroy was requested; the object is gone for every handle.
    [[nodiscard]] bool isDestroyed() const { return !*alive_; }
    // The token handles watch. It outlives the instance for as long as a handle holds it,
    // so reading it needs no lock.
    [[nodiscard]] std::shared_ptr<const bool> lifetimeToken() const { return alive_; }

  protected:
    // Called by the scene when destruction is requested.
    void markDestroyed() { *alive_ = false; }

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
