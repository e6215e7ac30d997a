#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace delve {

// A fixed label of a screen: before its first frame the Text of its object takes the
// player's language's text of `key`.
class LangLabel : public engine::Component {
  public:
    explicit LangLabel(std::string textKey) : key(std::move(textKey)) {}

    std::string key;

  protected:
    void Start() override;
};

}  // namespace delve
