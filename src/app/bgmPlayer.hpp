#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class AudioSource;
class Toggle;
}  // namespace engine

namespace delve {

// Plays the scene's background music on its own source, with an on/off switch that is
// saved in the game-state record.
class bgmPlayer : public engine::Component {
  public:
    // The registered player; a later copy destroys its whole object while this one lives.
    static inline engine::Ref<bgmPlayer> instance;

    // The settings panel's music switch, when there is one.
    engine::Ref<engine::Toggle> bgmToggle;

    // Mutes or unmutes the music and records the switch in the game-state record.
    void setBgmFlag(bool isOn);
    // Starts the music half a second after the scene begins, at volume 0.2.
    void PlayBgm();

    [[nodiscard]] engine::AudioSource* audioSource() const { return audioSource_.get(); }

  protected:
    void Awake() override;
    void Start() override { PlayBgm(); }

  private:
    engine::Ref<engine::AudioSource> audioSource_;
};

}  // namespace delve
