#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class RectTransform;
}

namespace delve {

// The how-to screen's way out: back to the title, or into the game behind a loading
// overlay. Enter starts the game, the back key returns to the title.
class howToPlay : public engine::Component {
  public:
    // The canvas the overlay is placed on.
    engine::Ref<engine::RectTransform> mainCanvas;
    // The loading overlay copied when the game starts.
    engine::Prefab LoadingTemplate;

    // Loads the title scene in the background.
    void goBackToTitle();
    // Puts one loading overlay on the canvas, then loads the main scene in the background.
    void startGamePlay();

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool leaving_ = false;
};

}  // namespace delve
