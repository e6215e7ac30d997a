#include <gtest/gtest.h>

#include "dungeon/FieldCamera.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/EngineFixture.hpp"

namespace delve::testing {
namespace {

class FieldCameraTest : public EngineFixture {
  protected:
    FieldCameraTest() {
        auto& obj = scene().CreateObject("Main Camera");
        cam = &obj.AddComponent<engine::Camera>();
        fit = &obj.AddComponent<FieldCamera>();
        fit->baseSize = 7.5f;
        fit->minWidth = 9.0f;
        fit->groundLine = 0.25f;
        screen({540, 960});
    }

    void screen(engine::Vec2 size) {
        dynamic_cast<engine::HeadlessPlatform&>(engine().platform()).screen = size;
        step();
    }
    [[nodiscard]] float height() const { return cam->transform().localPosition().y; }

    engine::Camera* cam = nullptr;
    FieldCamera* fit = nullptr;
};

// Whatever changed since the last frame, the camera ends the frame as a fresh fit would
// leave it: the screen, the settings, or the view or height set by someone else.
TEST_F(FieldCameraTest, EveryFrameEndsFittedWhateverChanged) {
    // 9:16 is wide enough for 9 units at the base size (15 * 9 / 16 = 8.4 is not).
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.0f / (2.0f * 540.0f / 960.0f));
    EXPECT_FLOAT_EQ(height(), cam->orthographicSize * 0.5f);

    screen({960, 960});
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(height(), 3.75f);

    fit->groundLine = 0.5f;
    step();
    EXPECT_FLOAT_EQ(height(), 0.0f);

    fit->baseSize = 6.0f;
    step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.0f);

    cam->orthographicSize = 3.0f;
    step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.0f);

    engine::Vec3 p = cam->transform().localPosition();
    p.y = 2.0f;
    cam->transform().setLocalPosition(p);
    step();
    EXPECT_FLOAT_EQ(height(), 0.0f);
}

}  // namespace
}  // namespace delve::testing
