/*
 * Works out a canvas's scale and its size in canvas units, and lists the root canvases of a scene.
 * Scale, size and version are cached together: readers go through refresh, which recomputes them
 * when the screen size has changed or a scale setter has called forgetScale. Awake and OnDestroy
 * enter and remove the canvas in the scene's UiSystem.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Setting.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void Canvas::Awake() {
    if (gameObject().GetComponent<RectTransform>() == nullptr)
        gameObject().AddComponent<RectTransform>();
    // The scene's UI machinery (layout, pointer dispatch) starts with its first canvas.
    scene().system<UiSystem>().Enlist(*this);
}

void Canvas::OnDestroy() {
    if (auto* ui = scene().findSystem<UiSystem>()) ui->Delist(*this);
}

Vec2 Canvas::screenSize() const {
    return engine().platform().screenSize();
}

void Canvas::setScaleMode(ScaleMode v) {
    StoreLayoutSetting(*this, scaleMode_, v);
    forgetScale();
}

void Canvas::setReferenceResolution(Vec2 v) {
    StoreLayoutSetting(*this, referenceResolution_, v);
    forgetScale();
}

void Canvas::setMatchWidthOrHeight(float v) {
    StoreLayoutSetting(*this, matchWidthOrHeight_, v);
    forgetScale();
}

void Canvas::setScaleFactor(float v) {
    StoreLayoutSetting(*this, scaleFactor_, v);
    forgetScale();
}

void Canvas::setSortingOrder(int v) {
    // Sorting order plays no part in the scale, so the cache stays valid.
    StoreLayoutSetting(*this, sortingOrder_, v);
}

void Canvas::forgetScale() {
    known_ = false;
}

void Canvas::refresh() const {
    const Vec2 screen = screenSize();
    // Comparing bits rather than floats lets even a NaN size match itself, so it can't force a
    // recompute and a new version on every read.
    const std::array<std::uint32_t, 2> now{std::bit_cast<std::uint32_t>(screen.x),
                                           std::bit_cast<std::uint32_t>(screen.y)};
    if (known_ && now == seen_) return;
    seen_ = now;
    known_ = true;
    scale_ = computeScale(screen);
    // Needs the new scale_ from the line above: a 1920x1080 screen at scale 2 is 960x540 canvas
    // units.
    size_ = {screen.x / scale_, screen.y / scale_};
    ++version_;
}

std::uint64_t Canvas::sizeVersion() const {
    refresh();
    return version_;
}

float Canvas::scale() const {
    refresh();
    return scale_;
}

float Canvas::computeScale(Vec2 screen) const {
    if (scaleMode_ == ScaleMode::constantPixelSize)
        return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f)
        return 1.0f;
    const float logW = std::log2(screen.x / referenceResolution_.x);
    const float logH = std::log2(screen.y / referenceResolution_.y);
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: a screen twice as wide and half as high as
    // the reference gives 1 and -1, so a match of 0.5 yields scale 1, where a plain average would
    // yield 1.25.
    return std::exp2(logW + (logH - logW) * match);
}

Vec2 Canvas::size() const {
    refresh();
    return size_;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const float s = scale();
    const Vec2 half = size() * 0.5f;
    // Canvas points are measured from the centre: on 1920x1080 at scale 2, screen point (960, 540)
    // becomes (0, 0). CanvasToScreen undoes exactly these steps.
    return {screen.x / s - half.x, screen.y / s - half.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    const float s = scale();
    const Vec2 half = size() * 0.5f;
    return {(canvasPoint.x + half.x) * s, (canvasPoint.y + half.y) * s};
}

std::vector<Canvas*> RootCanvases(const Scene& scene) {
    if (auto* ui = scene.findSystem<UiSystem>(); ui != nullptr && scene.isLive())
        return ui->roots();
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
        if (!c->enabled()) continue;
        bool nested = false;
        // A canvas on any ancestor makes this one nested, even if that canvas is disabled.
        for (GameObject* o = c->gameObject().parent(); o != nullptr && !nested; o = o->parent())
            nested = o->GetComponent<Canvas>() != nullptr;
        if (!nested) roots.push_back(c);
    }
    // Stable, so canvases with equal order keep the order they were found in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

}  // namespace engine
