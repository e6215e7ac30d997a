#include "platform/sdl/Textures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "engine/platform/Log.hpp"

namespace delve::sdl {

Textures::~Textures() {
    for (auto& [path, texture] : loaded_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* Textures::Get(const std::filesystem::path& path) {
    // The object's address picks the slot; the name still has to match, as a path freed
    // and another made in its place may take the same address.
    const auto address = reinterpret_cast<std::uintptr_t>(&path);
    Recent& recent = recent_[((address >> 4U) * 0x9E3779B97F4A7C15ULL) >> 56U];
    if (recent.path == &path && recent.entry->first == path.native()) return recent.entry->second;
    auto it = loaded_.find(path.native());
    if (it == loaded_.end()) {
        SDL_Texture* texture = IMG_LoadTexture(&renderer_, path.string().c_str());
        if (texture == nullptr) {
            log_.Error("[SdlRenderer] cannot load " + path.string() + ": " + IMG_GetError());
        } else {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        it = loaded_.emplace(path.native(), texture).first;
    }
    recent = {&path, &*it};
    return it->second;
}

void Textures::ReportMissing(const std::string& spriteName) {
    if (reported_.insert(spriteName).second)
        log_.Info("[SdlRenderer] no picture for sprite \"" + spriteName +
                  "\", drawing a rectangle");
}

}  // namespace delve::sdl
