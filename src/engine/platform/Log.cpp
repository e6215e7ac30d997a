/*
 * Keeps the newest 4096 lines and passes each new one to the sink, if there is one.
 */
#include "engine/platform/Log.hpp"

#include <algorithm>

namespace engine {

bool Log::contains(const std::string& text) const {
    return std::ranges::any_of(lines_, [&](const Line& l) { return l.text == text; });
}

void Log::setSink(Sink sink) {
    sink_ = std::move(sink);
    if (!sink_) return;
    for (const Line& line : lines_)
        sink_(line);
}

void Log::write(Level level, const std::string& text) {
    const std::lock_guard lock(mutex_);
    lines_.push_back({level, text});
    if (lines_.size() > kKeep) lines_.pop_front();
    // The sink runs under the mutex, so it must not write to this log.
    if (sink_) sink_(lines_.back());
}

}  // namespace engine
