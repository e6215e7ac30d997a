#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.hpp"

namespace engine {

// A mixer whose device opens on a thread of its own, so that a slow sound system (one
// that probes for cards that are not there) never holds up the first frame. Until the
// device is open, looping sounds (the music) wait and start the moment it is; a one-shot
// sound asked for in that time is dropped, as it would come too late to mean anything.
class DeferredMixer final : public IMixer {
  public:
    using Open = std::function<std::unique_ptr<IMixer>()>;

    // Runs `open` on a new thread; what it returns plays every sound from then on (a null
    // result leaves the game silent).
    explicit DeferredMixer(Open open);
    // Waits for the opening to finish, then closes the device with the mixer.
    ~DeferredMixer() override;
    DeferredMixer(const DeferredMixer&) = delete;
    DeferredMixer& operator=(const DeferredMixer&) = delete;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

    // Blocks until the device is open or known to be missing.
    void Wait();

  private:
    struct Waiting {
        Voice voice;
        AudioClip clip;
        float volume;
    };

    void Attach(std::unique_ptr<IMixer> device);
    // The device's voice for `voice`, which may be one handed out while waiting.
    [[nodiscard]] Voice deviceVoice(Voice voice) const;

    mutable std::mutex mutex_;
    bool opened_ = false;
    std::unique_ptr<IMixer> device_;
    std::vector<Waiting> waiting_;
    // Voices handed out while waiting are negative, below kNoVoice, so they never meet
    // the device's own; once started, each maps to the device's voice.
    std::map<Voice, Voice> started_;
    Voice nextWaiting_ = kNoVoice - 1;
    std::thread opener_;
};

}  // namespace engine
