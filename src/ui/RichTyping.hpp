#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace delve {

// Visible characters (UTF-8 code points outside rich-text tags) of `text`.
std::size_t VisibleLength(std::string_view text);

// The start of `text` that shows its first `visible` characters, every tag before them
// kept whole, so a typed line never shows half a tag.
std::string RichPrefix(std::string_view text, std::size_t visible);

// Types a line out at an even pace over a fixed duration.
class TypingLine {
  public:
    // Starts typing `target` over `seconds`.
    void Start(std::string target, float seconds);
    // Advances by `step` seconds; returns what is shown now.
    const std::string& Advance(float step);
    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] const std::string& shown() const { return shown_; }

  private:
    std::string target_;
    std::string shown_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool running_ = false;
};

}  // namespace delve
