/*
 * Assembles a runnable game from a data folder, a config and a mixer. Services are filled first,
 * then moved into the engine, which the later steps reach for its log and scenes. Scenes are
 * registered last, so none can be loaded before the constructor ends.
 */
#include "platform/sdl/GameHost.hpp"

#include <iostream>

#include "engine/ui/RichText.hpp"
#include "platform/sdl/Fonts.hpp"

namespace delve::sdl {

// A sprite library already in the config is shared; otherwise one is loaded from the content's art
// folder.
GameHost::GameHost(const std::filesystem::path& dataDir, const GameConfig& config,
                   const FrontEndHooks& hooks, std::unique_ptr<engine::IMixer> mixer)
    : sprites_(config.sprites ? config.sprites
                              : std::make_shared<const engine::SpriteLibrary>(
                                    engine::SpriteLibrary::Load(config.contentDir / "art"))),
      sounds_(config.sounds) {
    engine::Services services;
    // The console shows what a line says, not the colour tags some lines carry.
    services.log->setSink(
        [](const engine::Log::Line& line) { std::cerr << engine::PlainText(line.text) << "\n"; });
    auto platform = std::make_unique<SdlPlatform>(dataDir, std::move(mixer));
    // Kept before ownership moves into the services, since platform() and the language choice
    // below still need it.
    platform_ = platform.get();
    services.platform = std::move(platform);
    services.clock = std::make_unique<engine::SystemClock>();
    services.prefs = std::make_unique<engine::Preferences>(dataDir / "prefs.json", *services.log);
    services.random.reseed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    language_ = LanguageCode(config.forcedLang, platform_->preferredLanguages());

    if (sprites_->empty())
        engine_->log().Info("[SdlRenderer] no art under " + (config.contentDir / "art").string() +
                            ": sprites are drawn as rectangles");
    // An empty std::function would throw when called.
    if (hooks.registerScenes) hooks.registerScenes(engine_->scenes());
}

}  // namespace delve::sdl
