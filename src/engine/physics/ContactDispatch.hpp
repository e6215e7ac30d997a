#pragma once

namespace engine {

class Collider2D;
struct PendingContact;

// Hands a contact that began to the components of both objects, once the step is over.
// A contact is dropped when either collider has since been destroyed or has left the
// world (its object deactivated, its body switched off), even if it came back.
class ContactDispatch {
  public:
    static void Deliver(const PendingContact& contact);

  private:
    // Calls the hook on every enabled component of `self`'s object that overrides it.
    static void Notify(Collider2D& self, Collider2D& other, bool trigger);
};

}  // namespace engine
