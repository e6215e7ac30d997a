/*
 * Loads the shipped content and sounds once per process and hands them to every main-scene test
 * through config.
 */
#include "support/MainSceneFixture.hpp"

#include "app/BuildPaths.hpp"
#include "app/Scenes.hpp"

namespace delve::testing {

// The function-local static loads on the first call; later calls share the same const object.
std::shared_ptr<const Content> ShippedContent() {
    static const auto content =
        std::make_shared<const Content>(LoadContent(delve::build::SourceDataDir()));
    return content;
}

std::shared_ptr<const engine::AudioLibrary> ShippedSounds() {
    static const auto sounds = std::make_shared<const engine::AudioLibrary>(
        engine::AudioLibrary::Load(std::filesystem::path(delve::build::SourceDataDir()) / "sound"));
    return sounds;
}

MainSceneFixture::MainSceneFixture() {
    config.contentDir = delve::build::SourceDataDir();
    config.content = ShippedContent();
    config.sounds = ShippedSounds();
}

void MainSceneFixture::StartMain(int frames) {
    // The scenes must be registered before "main" can be loaded by name.
    RegisterScenes(engine().scenes(), config);
    engine().scenes().LoadScene("main");
    step(frames);
}

}  // namespace delve::testing
