/*
 * Runs the title screen's exits. Start binds the buttons, and the ways into another scene share
 * `leaving_`, so the first one chosen wins and later presses are ignored. loadMain starts the load
 * and hands it to the loading() routine, which moves the bar and finally lets the scene switch.
 */
#include "app/title/TitleMgr.hpp"

#include "core/data/DataSetMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/KeyInput.hpp"
#include "engine/ui/Slider.hpp"

namespace delve {

void TitleMgr::Awake() {
    DataSetMgr::Inst();
    // The speed button belongs to the game; whoever comes back here starts again at 1×.
    engine().time().timeScale = 1.0f;
    scene().system<engine::KeyInput>().backButtonLeavesApp = true;
}

void TitleMgr::Start() {
    if (engine::Button* b = startBtn.get()) b->onClick.AddListener([this] { loadMain(); });
    if (engine::Button* b = howToBtn.get()) b->onClick.AddListener([this] { howToPlay(); });
    if (engine::Button* b = privacyBtn.get()) {
        b->onClick.AddListener([this] { showPrivacyPolicy(); });
    }
    if (engine::Text* t = verText.get()) t->text = "ver " + engine().platform().version();
}

void TitleMgr::Update() {
    if (scene().system<engine::KeyInput>().GetKeyDown(engine::Key::submit)) loadMain();
}

void TitleMgr::loadMain() {
    if (leaving_) return;
    // Never reset here: once a load has begun, this screen is on its way out.
    leaving_ = true;
    if (engine::GameObject* panel = loadingPnl.get()) panel->SetActive(true);
    auto load = engine().scenes().LoadSceneAsync("main");
    // Without this the new scene could take over before the bar has come to rest.
    load->allowSceneActivation = false;
    engine::StartRoutine(*this, loading(std::move(load)));
}

// Taking the shared pointer by value keeps the load alive in the coroutine across its waits.
engine::Routine TitleMgr::loading(std::shared_ptr<engine::AsyncLoad> load) {
    while (load->progress < 0.9f) {
        if (engine::Slider* bar = progressBar.get()) bar->setValue(load->progress);
        co_await engine::NextFrame();
    }
    // The loop ends without showing the last progress, so a jump from 0.6 past 0.9 would otherwise
    // leave the bar at 0.6.
    if (engine::Slider* bar = progressBar.get()) bar->setValue(0.9f);
    co_await engine::WaitForSeconds(0.2f);
    load->allowSceneActivation = true;
}

void TitleMgr::howToPlay() {
    if (leaving_) return;
    leaving_ = true;
    engine().scenes().LoadSceneAsync("howto");
}

void TitleMgr::showPrivacyPolicy() {
    // Leaves `leaving_` alone, since the title stays open and its buttons must keep working.
    engine().platform().OpenURL(privacyPolicyURL);
}

void TitleMgr::startNormalGame() {
    if (leaving_) return;
    leaving_ = true;
    engine().scenes().LoadSceneAsync("main");
}

}  // namespace delve
