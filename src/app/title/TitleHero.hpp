#pragma once

#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace delve {

// The hero on the title picture: he walks in from the left to the archway, goes down its
// stairs (growing smaller and darker), and after a pause comes round again.
class TitleHero : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    // The walk cycle, shown at `fps`.
    std::vector<engine::Sprite> frames;
    float fps = 8.0f;
    // Where he enters and where the stairs begin, as x on his parent.
    float fromX = -170.0f;
    float doorX = 0.0f;
    // Canvas units per second.
    float speed = 40.0f;
    // Seconds on the stairs, and off stage before he comes again.
    float descendSeconds = 1.6f;
    float pauseSeconds = 2.0f;

  protected:
    void Start() override;
    void Update() override;

  private:
    void place(float x, float shrink, float light);

    float clock_ = 0.0f;
    float baseY_ = 0.0f;
    engine::Vec2 size_;
};

}  // namespace delve
