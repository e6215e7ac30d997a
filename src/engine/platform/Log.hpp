#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace engine {

// The developer log. Lines follow the "[Class] message" convention; developer overrides
// go to the error level, repaired damage to the warning level. The last lines are kept so
// tests can read what was written. Writing is safe from any thread (device services log
// from their own).
class Log {
  public:
    enum class Level { info, warning, error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    void Info(const std::string& text) { write(Level::info, text); }
    void Warning(const std::string& text) { write(Level::warning, text); }
    void Error(const std::string& text) { write(Level::error, text); }

    // Everything still kept, oldest first.
    [[nodiscard]] const std::deque<Line>& lines() const { return lines_; }
    // True if some kept line equals `text` exactly.
    [[nodiscard]] bool contains(const std::string& text) const;
    void clear() { lines_.clear(); }
    // Where lines also go as they are written (stderr in the game, nothing in tests). The
    // lines kept so far go there first, so what was written before the sink is not lost.
    void setSink(Sink sink);

  private:
    void write(Level level, const std::string& text);

    static constexpr std::size_t kKeep = 4096;
    std::mutex mutex_;
    std::deque<Line> lines_;
    Sink sink_;
};

}  // namespace engine
