#pragma once

#include <vector>

#include "engine/scene/Scene.hpp"

namespace engine {

class Camera;
class SpriteRenderer;

// The cameras and sprite renderers of one scene, so that drawing a frame does not have to
// search every object for them. Each joins when it wakes and leaves when it is
// destroyed, so the lists never point at freed components.
class RenderList : public SceneSystem {
  public:
    explicit RenderList(Scene& /*scene*/) {}

    // A camera or renderer woke: it joins in creation order (its object's, then its own).
    void Enlist(Camera& camera);
    void Enlist(SpriteRenderer& renderer);
    // It is going away.
    void Delist(const Camera& camera);
    void Delist(const SpriteRenderer& renderer);

    // Every camera that woke and is not destroyed, in creation order.
    [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }
    // Every renderer that woke and is not destroyed, in creation order.
    [[nodiscard]] const std::vector<SpriteRenderer*>& renderers() const { return renderers_; }

  private:
    std::vector<Camera*> cameras_;
    std::vector<SpriteRenderer*> renderers_;
};

}  // namespace engine
