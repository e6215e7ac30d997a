#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameConfig.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioLibrary.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "platform/sdl/FrontEnd.hpp"
#include "platform/sdl/SdlPlatform.hpp"

namespace delve::sdl {

// One game as the front end runs it: the engine on the desktop platform, the content's
// pictures and sounds, and the game's scenes registered.
class GameHost {
  public:
    GameHost(const std::filesystem::path& dataDir, const GameConfig& config,
             const FrontEndHooks& hooks, std::unique_ptr<engine::IMixer> mixer);

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] SdlPlatform& platform() { return *platform_; }
    [[nodiscard]] const engine::SpriteLibrary& sprites() const { return *sprites_; }
    // The language texts are drawn in.
    [[nodiscard]] const std::string& language() const { return language_; }

  private:
    std::shared_ptr<const engine::SpriteLibrary> sprites_;
    std::shared_ptr<const engine::AudioLibrary> sounds_;
    SdlPlatform* platform_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::string language_;
};

}  // namespace delve::sdl
