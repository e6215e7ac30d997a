/*
 * Answers the engine's questions about the desktop through SDL and passes its requests for the
 * browser and the screen saver on to it.
 */
#include "platform/sdl/SdlPlatform.hpp"

#include <SDL.h>

namespace delve::sdl {

SdlPlatform::SdlPlatform(std::filesystem::path dataDir, std::unique_ptr<engine::IMixer> mixer)
    : dataDir_(std::move(dataDir)), mixer_(std::move(mixer)) {}

std::vector<std::string> SdlPlatform::preferredLanguages() const {
    std::vector<std::string> out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list ends at an entry without a language. A language "en" with country "US" becomes
        // "en-US"; without a country the language stands alone.
        for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
            std::string tag = l->language;
            if (l->country != nullptr) tag += std::string("-") + l->country;
            out.push_back(tag);
        }
        SDL_free(locales);
    }
    // Callers can rely on at least one entry.
    if (out.empty()) out.emplace_back("en");
    return out;
}

std::string SdlPlatform::version() const {
    return DELVE_VERSION;
}

void SdlPlatform::OpenURL(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void SdlPlatform::SetKeepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace delve::sdl
