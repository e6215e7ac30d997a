#pragma once

#include <vector>

#include "app/SoundType.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class AudioSource;
class Toggle;
}  // namespace engine

namespace delve {

// Plays the sound effects of the main scene on its own source, with an on/off switch that
// is saved in the game-state record.
class soundPlayer : public engine::Component {
  public:
    // The registered player; a later copy removes itself while this one lives.
    static inline engine::Ref<soundPlayer> instance;

    // The effect clips in SoundType order.
    std::vector<engine::AudioClip> soundList;
    // The settings panel's sound switch, when there is one.
    engine::Ref<engine::Toggle> soundToggle;

    // Plays `st` at `volume`; coins follow their own rule so a burst sounds once loudly.
    void PlaySound(SoundType st, float volume);
    // Mutes or unmutes the effects and records the switch in the game-state record.
    void setSoundFlg(bool isOn);

    [[nodiscard]] engine::AudioSource* audioSource() const { return audioSource_.get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::AudioSource> audioSource_;
};

// Shorthand for the registered player's PlaySound; silent when there is none.
void PlaySound(SoundType st, float volume = 1.0f);

}  // namespace delve
