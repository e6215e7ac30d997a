#pragma once

#include <concepts>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace delve {

// A handle to a screen component seen through one of the small interfaces the managers
// talk to, reading as empty once the component is destroyed (or when none was set, as in
// a scene without panels).
template <class Interface>
class PanelRef {
  public:
    PanelRef() = default;

    // Points at `panel`, a component that implements the interface.
    template <class Panel>
    requires std::derived_from<Panel, Interface> && std::derived_from<Panel, engine::Component>
    void set(Panel* panel) {
        iface_ = panel;
        alive_ = panel;
    }
    void reset() { *this = PanelRef(); }

    // The panel, or nullptr.
    [[nodiscard]] Interface* get() const { return alive_ ? iface_ : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    Interface* iface_ = nullptr;
    engine::Ref<engine::Component> alive_;
};

}  // namespace delve
