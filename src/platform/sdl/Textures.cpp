#include "platform/sdl/Textures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.hpp"

namespace delve::sdl {

Textures::~Textures() {
    for (auto& [path, texture] : loaded_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* Textures::Get(const std::filesystem::path& path) {
    if (const auto it = loaded_.find(path.native()); it != loaded_.end()) return it->second;
    SDL_Texture* texture = IMG_LoadTexture(&renderer_, path.string().c_str());
    if (texture == nullptr) {
        log_.Error("[SdlRenderer] cannot load " + path.string() + ": " + IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    loaded_[path.native()] = texture;
    return texture;
}

void Textures::ReportMissing(const std::string& spriteName) {
    if (reported_.insert(spriteName).second)
        log_.Info("[SdlRenderer] no picture for sprite \"" + spriteName +
                  "\", drawing a rectangle");
}

}  // namespace delve::sdl
