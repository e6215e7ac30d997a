#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vec.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Scene;

// A surface of UI drawn over the screen. It fills the screen; its scaler decides how
// many pixels one canvas unit takes. Canvas space has its origin at the screen centre.
class Canvas : public Component {
  public:
    enum class ScaleMode { constantPixelSize, scaleWithScreenSize };
    // Each setting changes through its setter, so that the layout learns of it.
    [[nodiscard]] ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode v);
    // The layout's design size; with scaleWithScreenSize the screen is fitted to it.
    [[nodiscard]] Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 v);
    // 0 fits the width, 1 the height, between blends the two (logarithmically).
    [[nodiscard]] float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float v);
    // Pixels per unit in constantPixelSize mode.
    [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float v);
    // Canvases with a higher order draw over (and catch touches before) lower ones.
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int v);

    // The screen in pixels.
    [[nodiscard]] Vec2 screenSize() const;
    // Screen pixels per canvas unit.
    [[nodiscard]] float scale() const;
    // The canvas's size in canvas units.
    [[nodiscard]] Vec2 size() const;
    // Screen pixels (origin lower left) → canvas space, and back.
    [[nodiscard]] Vec2 ScreenToCanvas(Vec2 screen) const;
    [[nodiscard]] Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    // A number that changes whenever size() or scale() may have: what the rectangles
    // below keep their sizes against.
    [[nodiscard]] std::uint64_t sizeVersion() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Works scale and size out again when the screen or a scaler setting changed since
    // they were last worked out.
    void refresh() const;
    [[nodiscard]] float computeScale(Vec2 screen) const;
    // A scaler setting changed: the kept scale and size no longer hold.
    void forgetScale();

    ScaleMode scaleMode_ = ScaleMode::scaleWithScreenSize;
    Vec2 referenceResolution_{320.0f, 480.0f};
    float matchWidthOrHeight_ = 1.0f;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    // The screen the kept scale and size were worked out for.
    mutable std::array<std::uint32_t, 2> seen_{};
    mutable bool known_ = false;
    mutable float scale_ = 1.0f;
    mutable Vec2 size_;
    mutable std::uint64_t version_ = 0;
};

// The canvases at the top of their UI trees, active, bottom one first.
std::vector<Canvas*> RootCanvases(const Scene& scene);

}  // namespace engine
