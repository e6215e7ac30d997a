/*
 * Uses the platform's mixer if it is a MixerHost; otherwise mixer_ stays on null_.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/Engine.hpp"

namespace engine {

AudioSystem::AudioSystem(Scene& scene) {
    if (auto* host = dynamic_cast<MixerHost*>(&scene.engine().platform())) mixer_ = &host->mixer();
}

}  // namespace engine
