#pragma once

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

// A sound source on a scene object: its own clip (played, looped, stopped) and any
// number of one-shot sounds on top. It keeps track of what is playing from the clips'
// lengths in real time, so the game can ask isPlaying with or without a sound device.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClip c) : clip(std::move(c)) {}

    // The source's own clip; changing it takes effect at the next Play.
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;

    [[nodiscard]] float volume() const { return volume_; }
    // 0..1; applies at once to everything the source is playing.
    void setVolume(float v);
    [[nodiscard]] bool mute() const { return mute_; }
    // Silences the source at once; sounds go on (unheard) and are heard again on unmute.
    void setMute(bool on);

    // Starts the own clip from the beginning (restarting it if it plays).
    void Play();
    // Stops the own clip and every one-shot.
    void Stop();
    // Plays `oneShot` once on top, at `volumeScale` times the source's volume.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

    // The own clip is playing (one-shots do not count).
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // Seconds into the own clip.
    [[nodiscard]] float playbackTime() const { return position_; }
    // One-shots still sounding.
    [[nodiscard]] int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    struct OneShot {
        IMixer::Voice voice;
        float remaining;
        float scale;
    };
    [[nodiscard]] IMixer& mixer() const;
    [[nodiscard]] float heard(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void pushVolumes();

    float volume_ = 1.0f;
    bool mute_ = false;
    bool playing_ = false;
    float position_ = 0.0f;
    IMixer::Voice voice_ = IMixer::kNoVoice;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
