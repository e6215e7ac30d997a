#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace delve {

// A label that shows the text of `id` in the player's language once its scene starts.
class LangText : public engine::Component {
  public:
    std::string id;

  protected:
    void Start() override;
};

}  // namespace delve
