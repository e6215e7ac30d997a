#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "engine/render/Animation.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class SpriteLibrary;
}

namespace delve {

// Turns the picture names of the data set into sprites and animation sets.
class SprMgr : public SingletonComponent<SprMgr> {
  public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    // Item icons.
    std::vector<engine::Sprite> iconList;
    // Effect pictures (wand projectiles and the like).
    std::vector<engine::Sprite> fxList;
    // Enemy animation sets.
    std::vector<Controller> animatorList;
    // Shown when a name matches nothing.
    engine::Sprite emptySpr;

    // Fills the lists from the art index: icons/, fx/ and every animation set.
    void Fill(const engine::SpriteLibrary& art);

    // The icon called `name`; emptySpr when none is.
    [[nodiscard]] const engine::Sprite& GetIconSpr(const std::string& name) const;
    // The effect picture called `name`; emptySpr when none is.
    [[nodiscard]] const engine::Sprite& GetFxSpr(const std::string& name) const;
    // The animation set called `name`; the first of the list when none is (nullptr only
    // when the list is empty).
    [[nodiscard]] Controller GetAnimator(const std::string& name) const;
    // sprites[index], or emptySpr with a "wrong sprite index:" log line when out of range.
    [[nodiscard]] const engine::Sprite& tGetSpr(const std::vector<engine::Sprite>& sprites,
                                                int index) const;
};

}  // namespace delve
