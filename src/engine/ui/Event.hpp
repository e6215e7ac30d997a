#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (a button's click, a slider's
// change). A listener added or removed while the event runs takes effect next time.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using ListenerId = int;

    // Adds a listener; the id removes it again.
    ListenerId AddListener(Handler handler) {
        const ListenerId id = nextId_++;
        listeners_.emplace_back(id, std::move(handler));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

    // Calls every listener with `args`.
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& [id, handler] : snapshot)
            handler(args...);
    }

  private:
    std::vector<std::pair<ListenerId, Handler>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
