/*
 * Plays clips through SDL_mixer calls looked up at run time. The constructor starts SDL's audio,
 * loads the library and opens the device, undoing the earlier steps when a later one fails; only
 * full success sets open_, which Play and channelOf test before they call the library. Play loads
 * a clip once per path and records a new voice number for the channel it got; SetVolume and Stop
 * turn that number back into a channel through channelOf.
 */
#include "platform/sdl/SdlMixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace delve::sdl {

// Taking the types from SDL_mixer's header keeps each pointer's signature in step with it, without
// linking to the functions.
struct MixLibrary {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
};

namespace {

constexpr int kChannels = 32;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64; values outside the range are clamped
// first.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

template <class F>
bool Find(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(lib, name));
    return out != nullptr;
}

// SDL_mixer's calls, or null when the library cannot be loaded. It stays loaded until the
// program ends: not every decoder behind it survives being unloaded.
std::unique_ptr<const MixLibrary> LoadMixLibrary() {
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        std::cerr << "[SdlMixer] cannot load SDL_mixer (" << dlerror() << ")\n";
        return nullptr;
    }
    auto mix = std::make_unique<MixLibrary>();
    const bool found =
        Find(lib, "Mix_Init", mix->init) && Find(lib, "Mix_Quit", mix->quit) &&
        Find(lib, "Mix_OpenAudio", mix->openAudio) &&
        Find(lib, "Mix_CloseAudio", mix->closeAudio) &&
        Find(lib, "Mix_AllocateChannels", mix->allocateChannels) &&
        Find(lib, "Mix_LoadWAV_RW", mix->loadWavRw) && Find(lib, "Mix_FreeChunk", mix->freeChunk) &&
        Find(lib, "Mix_PlayChannelTimed", mix->playChannelTimed) &&
        Find(lib, "Mix_Volume", mix->volume) && Find(lib, "Mix_HaltChannel", mix->haltChannel) &&
        Find(lib, "Mix_Playing", mix->playing);
    if (!found) {
        std::cerr << "[SdlMixer] SDL_mixer lacks a call the game needs\n";
        return nullptr;
    }
    return mix;
}

}  // namespace

void SdlMixer::ChunkFree::operator()(Mix_Chunk* c) const {
    if (c != nullptr) free(c);
}

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    mix_ = LoadMixLibrary();
    if (!mix_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->init(MIX_INIT_OGG);
    if (mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        mix_->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->allocateChannels(kChannels);
    owner_.assign(kChannels, kNoVoice);
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    mix_->haltChannel(-1);
    // Chunks are freed after the channels are halted and before the audio is closed, so none goes
    // while it is being played.
    chunks_.clear();
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::IMixer::Voice SdlMixer::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (!open_ || clip.path.empty()) return kNoVoice;
    auto it = chunks_.find(clip.path);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = mix_->loadWavRw(SDL_RWFromFile(clip.path.string().c_str(), "rb"), 1);
        // A failed load is stored as null too, so a clip that cannot be read is tried once and not
        // at every Play.
        it = chunks_
                 .emplace(clip.path,
                          std::unique_ptr<Mix_Chunk, ChunkFree>(chunk, ChunkFree{mix_->freeChunk}))
                 .first;
    }
    if (!it->second) return kNoVoice;
    // The first -1 asks for any free channel, the loop count is -1 for endless or 0 for once, and
    // the last -1 sets no time limit. With all 32 channels busy the result is -1 and the sound is
    // dropped.
    const int channel = mix_->playChannelTimed(-1, it->second.get(), loop ? -1 : 0, -1);
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) return kNoVoice;
    // A channel keeps the volume of its previous sound, so each new one sets its own.
    mix_->volume(channel, MixVolume(volume));
    const Voice v = next_++;
    owner_[static_cast<std::size_t>(channel)] = v;
    return v;
}

int SdlMixer::channelOf(Voice voice) const {
    if (voice == kNoVoice || !open_) return -1;
    const auto it = std::find(owner_.begin(), owner_.end(), voice);
    if (it == owner_.end()) return -1;
    const int channel = static_cast<int>(it - owner_.begin());
    // A voice that played to its end stays in owner_ until its channel is reused, so the channel
    // must also still be playing.
    return mix_->playing(channel) != 0 ? channel : -1;
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    const int channel = channelOf(voice);
    if (channel >= 0) mix_->volume(channel, MixVolume(volume));
}

void SdlMixer::Stop(Voice voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    mix_->haltChannel(channel);
    owner_[static_cast<std::size_t>(channel)] = kNoVoice;
}

}  // namespace delve::sdl
