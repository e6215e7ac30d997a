#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// Where sources send their sounds. Voices are the mixer's own numbers for sounds that
// are playing; a voice that has ended may be stopped or changed without harm.
class IMixer {
  public:
    using Voice = int;
    static constexpr Voice kNoVoice = -1;

    virtual ~IMixer() = default;
    // Starts `clip` at `volume` (0..1), over and over when `loop`; kNoVoice if it cannot.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

// Headless sound: nothing is heard, every start is noted (tests read `played`).
class NullMixer final : public IMixer {
  public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        played.push_back({clip.name, volume, loop});
        return next_++;
    }
    void SetVolume(Voice /*voice*/, float /*volume*/) override {}
    void Stop(Voice /*voice*/) override {}

    std::vector<Played> played;

  private:
    Voice next_ = 1;
};

// Implemented by platforms that can make sound; sources use its mixer instead of the
// silent one.
class MixerHost {
  public:
    virtual ~MixerHost() = default;
    [[nodiscard]] virtual IMixer& mixer() = 0;
};

}  // namespace engine
