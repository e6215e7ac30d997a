#pragma once

#include <memory>

#include "app/GameConfig.hpp"
#include "support/EngineFixture.hpp"

namespace delve::testing {

// The shipped content, read once for the whole test program.
std::shared_ptr<const Content> ShippedContent();
// The shipped sound index, read once.
std::shared_ptr<const engine::AudioLibrary> ShippedSounds();

// The real main scene on the shipped content over the fixture's data folder. Tests put
// save files in place first, then call StartMain() to build the scene and run its first
// frame (the load).
class MainSceneFixture : public EngineFixture {
  protected:
    MainSceneFixture();

    // Builds and loads the main scene and runs `frames` frames.
    void StartMain(int frames = 1);

    GameConfig config;
};

}  // namespace delve::testing
