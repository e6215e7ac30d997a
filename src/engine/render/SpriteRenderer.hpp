#pragma once

#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Scene;

// Draws a sprite in the world at its object's position, centred, scaled by the
// transform. What to draw is plain data; the backend reads it each frame.
class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;
    // Multiplies the picture's colours; alpha fades it.
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Renderers with a higher order draw over lower ones whatever their z.
    int sortingOrder = 0;

    // The drawn rectangle in world units, after the object's position and scale.
    [[nodiscard]] Rect worldBounds() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

// The renderers the camera sees this frame, back to front: by sorting order, then larger
// z first (smaller z is nearer), then in object creation order.
std::vector<SpriteRenderer*> SpritesInDrawOrder(const Scene& scene);
// A renderer with the keys it is drawn by, read once for a frame's sort.
struct SpriteInOrder {
    int sortingOrder = 0;
    float z = 0.0f;
    SpriteRenderer* renderer = nullptr;
};
// The same into `out`, which keeps its storage from frame to frame.
void SpritesInDrawOrder(const Scene& scene, std::vector<SpriteInOrder>& out);

}  // namespace engine
