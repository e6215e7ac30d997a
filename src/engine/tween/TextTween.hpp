#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenCore.hpp"

namespace engine::tween {

// Types `text` out from nothing at an even pace of visible units, keeping its rich-text
// tags whole; the setter hears only about changes.
class TextTween : public TweenCore {
  public:
    TextTween(Owner owner, std::function<void(const std::string&)> set, std::string text,
              double duration);

  protected:
    void startup() override;
    void render(double position) override;

  private:
    std::function<void(const std::string&)> set_;
    std::string text_;
    // Bytes of `text_` shown at each count of visible characters, 0 to all of them.
    std::vector<std::size_t> cuts_;
    int shown_ = -1;
};

}  // namespace engine::tween
