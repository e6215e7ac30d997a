#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
struct AsyncLoad;
}  // namespace engine

namespace delve {

// The title screen: starts the game behind a loading bar, opens the tutorial or the
// privacy policy, and shows the version. Enter starts the game as the start button does.
class TitleMgr : public engine::Component {
  public:
    // Loading overlay, hidden until the game starts.
    engine::Ref<engine::GameObject> loadingPnl;
    // Version label.
    engine::Ref<engine::Text> verText;
    // Loading progress, 0..1.
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> howToBtn;
    engine::Ref<engine::Button> privacyBtn;
    // Address of the privacy policy page.
    std::string privacyPolicyURL;

    // Shows the overlay and loads the main scene behind it, holding the switch back until
    // the bar has rested at 0.9 for 0.2 seconds. A second call while loading does nothing.
    void loadMain();
    // Loads the tutorial scene in the background.
    void howToPlay();
    // Opens the privacy policy in the system's browser.
    void showPrivacyPolicy();
    // Loads the main scene in the background, without the overlay.
    void startNormalGame();

  protected:
    // Opens the data set, so every later scene finds its texts and records.
    void Awake() override;
    // Binds the buttons and writes the version label.
    void Start() override;
    void Update() override;

  private:
    engine::Routine loading(std::shared_ptr<engine::AsyncLoad> load);

    bool leaving_ = false;
};

}  // namespace delve
