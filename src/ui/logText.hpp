#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace delve {

// A general typewriter text: lines are appended and revealed a few characters per
// physics step, keeping at most maxTextLength characters.
class logText : public engine::Component {
  public:
    // Characters revealed per step.
    int textSpeed = 1;
    bool typewriterMode = false;
    int maxTextLength = 100;

    // Appends a line break and `str`.
    void addText(const std::string& str);
    // Empties the text.
    void resetText();
    // What is shown now.
    [[nodiscard]] const std::string& shown() const { return thisText_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void trim();
    void show();

    std::string thisText_;
    std::size_t textIndex_ = 0;
    std::string targetText_;
};

}  // namespace delve
