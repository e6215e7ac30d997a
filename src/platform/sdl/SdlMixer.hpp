#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.hpp"

struct Mix_Chunk;

namespace delve::sdl {

// The SDL_mixer calls the game makes, from the library loaded when the device opens.
struct MixLibrary;

// Sources' sounds on SDL_mixer channels. Without a sound device it stays silent: every
// call succeeds and nothing is heard, the game's own bookkeeping goes on as usual.
// SDL_mixer and the forty-odd decoder and sound-server libraries behind it are loaded
// here, not with the program, so a start does not wait for them.
class SdlMixer final : public engine::IMixer {
  public:
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // A sound device was opened.
    [[nodiscard]] bool audible() const { return open_; }

    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

  private:
    struct ChunkFree {
        void (*free)(Mix_Chunk*) = nullptr;
        void operator()(Mix_Chunk* c) const;
    };
    // The channel of a voice that still owns it, or -1.
    [[nodiscard]] int channelOf(Voice voice) const;

    std::unique_ptr<const MixLibrary> mix_;
    bool open_ = false;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    // Which voice each channel plays, so a reused channel is not stopped by an old voice.
    std::vector<Voice> owner_;
    Voice next_ = 1;
};

}  // namespace delve::sdl
