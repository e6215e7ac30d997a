#include "platform/sdl/SdlMixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace delve::sdl {

namespace {

constexpr int kChannels = 32;

int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlMixer::ChunkFree::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, kNoVoice);
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::IMixer::Voice SdlMixer::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (!open_ || clip.path.empty()) return kNoVoice;
    auto it = chunks_.find(clip.path);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.path.string().c_str());
        it = chunks_.emplace(clip.path, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first;
    }
    if (!it->second) return kNoVoice;
    const int channel = Mix_PlayChannel(-1, it->second.get(), loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) return kNoVoice;
    Mix_Volume(channel, MixVolume(volume));
    const Voice v = next_++;
    owner_[static_cast<std::size_t>(channel)] = v;
    return v;
}

int SdlMixer::channelOf(Voice voice) const {
    if (voice == kNoVoice) return -1;
    const auto it = std::find(owner_.begin(), owner_.end(), voice);
    if (it == owner_.end()) return -1;
    const int channel = static_cast<int>(it - owner_.begin());
    return Mix_Playing(channel) != 0 ? channel : -1;
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlMixer::Stop(Voice voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owner_[static_cast<std::size_t>(channel)] = kNoVoice;
}

}  // namespace delve::sdl
