/*
 * Keeps one registered music player and passes its on/off switch to the audio source, the toggle
 * and the game-state record together. Awake finds the source, and Start then schedules the delayed
 * play.
 */
#include "app/bgmPlayer.hpp"

#include "core/GameMgr.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/ui/Toggle.hpp"

namespace delve {

void bgmPlayer::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(gameObject());
        // A copy leaves before audioSource_ is set, so its PlayBgm would find no source to start.
        return;
    }
    instance = this;
    audioSource_ = gameObject().GetComponent<engine::AudioSource>();
}

void bgmPlayer::setBgmFlag(bool isOn) {
    if (engine::AudioSource* source = audioSource_.get()) source->setMute(!isOn);
    if (engine::Toggle* toggle = bgmToggle.get()) toggle->setIsOn(isOn);
    if (GameMgr* game = GameMgr::Inst()) game->dataCommon.bgmFlg = isOn;
}

void bgmPlayer::PlayBgm() {
    engine::DelayedCall(*this, 0.5f, [this] {
        if (engine::AudioSource* source = audioSource_.get()) {
            source->setVolume(0.2f);
            source->Play();
        }
    });
}

}  // namespace delve
