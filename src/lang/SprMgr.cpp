/*
 * Copies icons, effect pictures and animation sets from the art index in Fill, then finds them by
 * name with a linear search. Fill has to come first, or the lookups have only the fallbacks to
 * give. The sprite getters return references into these lists or to emptySpr, so refilling a list
 * can invalidate them.
 */
#include "lang/SprMgr.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace delve {
namespace {

// The first of several equal names wins. The result refers to `list` or `fallback`, so neither may
// be a temporary.
const engine::Sprite& byName(const std::vector<engine::Sprite>& list, const std::string& name,
                             const engine::Sprite& fallback) {
    const auto it = std::ranges::find(list, name, &engine::Sprite::name);
    return it != list.end() ? *it : fallback;
}

}  // namespace

void SprMgr::Fill(const engine::SpriteLibrary& art) {
    iconList = art.Folder("icons");
    fxList = art.Folder("fx");
    animatorList = art.Controllers();
    // If the art has no such picture, emptySpr keeps the value it had.
    if (const engine::Sprite* empty = art.Find("ui", "empty_slot")) emptySpr = *empty;
}

const engine::Sprite& SprMgr::GetIconSpr(const std::string& name) const {
    return byName(iconList, name, emptySpr);
}

const engine::Sprite& SprMgr::GetFxSpr(const std::string& name) const {
    return byName(fxList, name, emptySpr);
}

SprMgr::Controller SprMgr::GetAnimator(const std::string& name) const {
    const auto it = std::ranges::find_if(
        animatorList, [&](const Controller& c) { return c != nullptr && c->name == name; });
    if (it != animatorList.end()) return *it;
    return animatorList.empty() ? nullptr : animatorList.front();
}

const engine::Sprite& SprMgr::tGetSpr(const std::vector<engine::Sprite>& sprites, int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < sprites.size()) {
        return sprites[static_cast<std::size_t>(index)];
    }
    engine().log().Info("wrong sprite index:" + std::to_string(index));
    return emptySpr;
}

}  // namespace delve
