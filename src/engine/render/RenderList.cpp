#include "engine/render/RenderList.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

// The order a search of the scene meets components in: by object, then on the object.
bool CreatedBefore(const Component* a, const Component* b) {
    const std::uint64_t oa = a->gameObject().sequence();
    const std::uint64_t ob = b->gameObject().sequence();
    if (oa != ob) return oa < ob;
    return a->sequence() < b->sequence();
}

template <class T>
void InsertInOrder(std::vector<T*>& list, T& item) {
    // Most arrive last (new objects), so look from the back.
    auto at = list.end();
    while (at != list.begin() && CreatedBefore(&item, *(at - 1)))
        --at;
    list.insert(at, &item);
}

}  // namespace

void RenderList::Enlist(Camera& camera) {
    InsertInOrder(cameras_, camera);
}

void RenderList::Enlist(SpriteRenderer& renderer) {
    InsertInOrder(renderers_, renderer);
}

void RenderList::Delist(const Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderList::Delist(const SpriteRenderer& renderer) {
    std::erase(renderers_, &renderer);
}

}  // namespace engine
