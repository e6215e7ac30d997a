#pragma once

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiSystem.hpp"
#include "support/EngineFixture.hpp"

namespace delve::testing {

// A live scene with one canvas on the headless 540 × 960 screen (2 pixels per unit,
// so the canvas is 270 × 480 units).
class UiFixture : public EngineFixture {
  protected:
    UiFixture() : canvas_(&engine::CreateCanvas(scene())) {}

    [[nodiscard]] engine::GameObject& canvas() { return *canvas_; }
    [[nodiscard]] engine::UiSystem& ui() { return scene().system<engine::UiSystem>(); }
    [[nodiscard]] engine::HeadlessPlatform& platform() {
        return dynamic_cast<engine::HeadlessPlatform&>(engine().platform());
    }
    // Screen pixels of a canvas point.
    [[nodiscard]] engine::Vec2 screenAt(engine::Vec2 canvasPoint) {
        return canvas_->GetComponent<engine::Canvas>()->CanvasToScreen(canvasPoint);
    }

  private:
    engine::GameObject* canvas_;
};

}  // namespace delve::testing
