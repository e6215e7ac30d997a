#pragma once

#include "engine/audio/Mixer.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

// Finds the mixer of a scene's sources: the platform's when it has one, otherwise a
// silent one that still notes what was played.
class AudioSystem : public SceneSystem {
  public:
    explicit AudioSystem(Scene& scene);

    [[nodiscard]] IMixer& mixer() { return *mixer_; }
    // The silent mixer (used when the platform has none).
    [[nodiscard]] NullMixer& nullMixer() { return null_; }

  private:
    NullMixer null_;
    IMixer* mixer_ = &null_;
};

}  // namespace engine
