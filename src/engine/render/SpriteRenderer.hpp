#pragma once

#include <cstdint>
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
    explicit SpriteRenderer(Sprite s) : sprite_(std::move(s)) {}

    // The picture it draws.
    [[nodiscard]] const Sprite& sprite() const { return sprite_; }
    // Draws `s` from now on.
    void setSprite(const Sprite& s) {
        sprite_ = s;
        ++spriteChanges_;
    }
    // How often the picture was set: an animator whose frame holds knows by this alone
    // that nobody has drawn over it since.
    [[nodiscard]] std::uint64_t spriteChanges() const { return spriteChanges_; }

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

  private:
    Sprite sprite_;
    std::uint64_t spriteChanges_ = 0;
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
