#include "support/MainSceneFixture.hpp"

#include "app/Scenes.hpp"

namespace delve::testing {

std::shared_ptr<const Content> ShippedContent() {
    static const auto content = std::make_shared<const Content>(LoadContent(DELVE_SOURCE_DATA_DIR));
    return content;
}

MainSceneFixture::MainSceneFixture() {
    config.contentDir = DELVE_SOURCE_DATA_DIR;
    config.content = ShippedContent();
}

void MainSceneFixture::StartMain(int frames) {
    RegisterScenes(engine().scenes(), config);
    engine().scenes().LoadScene("main");
    step(frames);
}

}  // namespace delve::testing
