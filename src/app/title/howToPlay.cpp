#include "app/title/howToPlay.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/KeyInput.hpp"
#include "engine/ui/RectTransform.hpp"

namespace delve {

void howToPlay::Awake() {
    engine().time().timeScale = 1.0f;
    // Backing out of the tutorial leads to the title, not out of the game.
    auto& keys = scene().system<engine::KeyInput>();
    keys.backButtonLeavesApp = false;
    keys.onBack.AddListener([this] { goBackToTitle(); });
}

void howToPlay::Update() {
    if (scene().system<engine::KeyInput>().GetKeyDown(engine::Key::submit)) startGamePlay();
}

void howToPlay::goBackToTitle() {
    if (leaving_) return;
    leaving_ = true;
    engine().scenes().LoadSceneAsync("title");
}

void howToPlay::startGamePlay() {
    if (leaving_) return;
    leaving_ = true;
    // The copy keeps the template's own rectangle on the canvas.
    engine::RectTransform* canvas = mainCanvas.get();
    if (canvas != nullptr && LoadingTemplate.valid()) {
        LoadingTemplate.Instantiate(scene(), &canvas->gameObject());
    }
    engine().scenes().LoadSceneAsync("main");
}

}  // namespace delve
