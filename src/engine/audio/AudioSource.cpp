/*
 * Sends the source's sounds to the scene's mixer and keeps its own account of what is playing. The
 * mixer is never asked whether a voice has ended: Update adds up real time and compares it with
 * the clip lengths, so volume changes and stops reach only the voices still counted as playing.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/Time.hpp"

namespace engine {

IMixer& AudioSource::mixer() const {
    return scene().system<AudioSystem>().mixer();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    pushVolumes();
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    pushVolumes();
}

// Each one-shot keeps its own scale, so a source volume of 0.5 and a scale of 0.5 give 0.25.
void AudioSource::pushVolumes() {
    if (playing_) mixer().SetVolume(voice_, heard(1.0f));
    for (const OneShot& s : oneShots_)
        mixer().SetVolume(s.voice, heard(s.scale));
}

// With an empty clip this returns early, and whatever was playing goes on.
void AudioSource::Play() {
    if (!clip) return;
    if (playing_) mixer().Stop(voice_);
    voice_ = mixer().Play(clip, heard(1.0f), loop);
    playing_ = true;
    position_ = 0.0f;
}

void AudioSource::Stop() {
    if (playing_) mixer().Stop(voice_);
    for (const OneShot& s : oneShots_)
        mixer().Stop(s.voice);
    oneShots_.clear();
    playing_ = false;
    position_ = 0.0f;
    voice_ = IMixer::kNoVoice;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot) return;
    const float scale = std::max(0.0f, volumeScale);
    const IMixer::Voice v = mixer().Play(oneShot, heard(scale), false);
    oneShots_.push_back({v, oneShot.length, scale});
}

void AudioSource::Update() {
    // Sound plays in real time, whatever the game's speed.
    const float dt = time().unscaledDeltaTime;
    if (playing_) {
        position_ += dt;
        if (position_ >= clip.length) {
            // The length check keeps the loop below finite; a zero-length clip simply ends.
            if (loop && clip.length > 0.0f) {
                // Subtracting keeps the overshoot: 4.5 s into a 2 s clip becomes 0.5, even when
                // one frame spans several rounds.
                while (position_ >= clip.length)
                    position_ -= clip.length;
            } else {
                playing_ = false;
                position_ = 0.0f;
                voice_ = IMixer::kNoVoice;
            }
        }
    }
    for (OneShot& s : oneShots_)
        s.remaining -= dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.0f; });
}

}  // namespace engine
