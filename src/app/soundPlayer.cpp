#include "app/soundPlayer.hpp"

#include "core/GameMgr.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Toggle.hpp"

namespace delve {

void soundPlayer::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(*this);
    } else {
        instance = this;
    }
    audioSource_ = gameObject().GetComponent<engine::AudioSource>();
}

void soundPlayer::PlaySound(SoundType st, float volume) {
    engine::AudioSource* source = audioSource_.get();
    const auto index = static_cast<std::size_t>(st);
    if (source == nullptr || index >= soundList.size()) return;
    if (st != SoundType::coin) {
        source->PlayOneShot(soundList[index], volume);
        return;
    }
    // The first coin of a burst sounds at the source's volume; the rest quietly on top.
    // A burst's later coins find the clip in place; copying it would copy its path.
    if (!(source->clip == soundList[index])) source->clip = soundList[index];
    if (source->isPlaying()) {
        source->PlayOneShot(source->clip, 0.1f);
    } else {
        source->Play();
    }
}

void soundPlayer::setSoundFlg(bool isOn) {
    if (engine::AudioSource* source = audioSource_.get()) source->setMute(!isOn);
    if (engine::Toggle* toggle = soundToggle.get()) toggle->setIsOn(isOn);
    if (GameMgr* game = GameMgr::Inst()) game->dataCommon.soundFlg = isOn;
}

void PlaySound(SoundType st, float volume) {
    if (soundPlayer* player = soundPlayer::instance.get()) player->PlaySound(st, volume);
}

}  // namespace delve
