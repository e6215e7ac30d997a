/*
 * Queues looping sounds until the device opens, then passes calls straight to it. One mutex guards
 * the switch between the two states, so a sound is either queued before the handover or sent to
 * the device after it.
 */
#include "engine/audio/DeferredMixer.hpp"

#include <algorithm>

namespace engine {

// `open` runs before Attach takes the lock, so callers are not blocked while the device is being
// opened. opener_ is declared last, so the other members exist before the thread uses them.
DeferredMixer::DeferredMixer(Open open)
    : opener_([this, open = std::move(open)] { Attach(open ? open() : nullptr); }) {}

DeferredMixer::~DeferredMixer() {
    Wait();
    // The device's sounds stop before the device goes.
    device_.reset();
}

void DeferredMixer::Wait() {
    if (opener_.joinable()) opener_.join();
}

void DeferredMixer::Attach(std::unique_ptr<IMixer> device) {
    const std::lock_guard lock(mutex_);
    device_ = std::move(device);
    opened_ = true;
    if (device_) {
        for (const Waiting& w : waiting_)
            started_[w.voice] = device_->Play(w.clip, w.volume, true);
    }
    waiting_.clear();
}

IMixer::Voice DeferredMixer::Play(const AudioClip& clip, float volume, bool loop) {
    const std::lock_guard lock(mutex_);
    if (opened_) return device_ ? device_->Play(clip, volume, loop) : kNoVoice;
    if (!loop) return kNoVoice;
    // Counts down from -2, clear of kNoVoice at -1.
    const Voice v = nextWaiting_--;
    waiting_.push_back({v, clip, volume});
    return v;
}

// Numbers from -1 up pass unchanged; a lower one is looked up, and gives kNoVoice once it has been
// stopped.
IMixer::Voice DeferredMixer::deviceVoice(Voice voice) const {
    if (voice >= kNoVoice) return voice;
    const auto it = started_.find(voice);
    return it == started_.end() ? kNoVoice : it->second;
}

void DeferredMixer::SetVolume(Voice voice, float volume) {
    const std::lock_guard lock(mutex_);
    if (!opened_) {
        for (Waiting& w : waiting_)
            if (w.voice == voice) w.volume = volume;
        return;
    }
    if (device_) device_->SetVolume(deviceVoice(voice), volume);
}

void DeferredMixer::Stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    if (!opened_) {
        std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
        return;
    }
    if (device_) device_->Stop(deviceVoice(voice));
    started_.erase(voice);
}

}  // namespace engine
