/*
 * Runs the hero's looping walk from one clock that counts unscaled time, so the game's time scale
 * does not affect it. Update turns the clock into a walk frame and a position in the lap, and
 * place() turns that position into size, height and tint.
 */
#include "app/title/TitleHero.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace delve {

void TitleHero::Start() {
    if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) {
        // place() works from these resting values each time, so the shrinking never builds up from
        // frame to frame.
        baseY_ = rt->anchoredPosition().y;
        size_ = rt->sizeDelta();
    }
}

void TitleHero::Update() {
    clock_ += time().unscaledDeltaTime;
    // `speed` must not be zero. With the defaults the walk takes 170 / 40 = 4.25 seconds and the
    // lap 7.85.
    const float walk = (doorX - fromX) / speed;
    const float lap = walk + descendSeconds + pauseSeconds;
    const float t = std::fmod(clock_, lap);
    if (engine::Image* img = image.get(); img != nullptr && !frames.empty()) {
        // At 8 fps, 1.3 seconds gives 10, which in a cycle of four frames shows frame 2.
        const auto frame = static_cast<std::size_t>(clock_ * fps) % frames.size();
        img->setSprite(frames[frame]);
    }
    if (t < walk) {
        place(fromX + speed * t, 0.0f, 1.0f);
    } else if (t < walk + descendSeconds) {
        // Down the stairs: each step takes him further in, smaller and into the dark.
        const float d = (t - walk) / descendSeconds;
        place(doorX, d, 1.0f - d);
    } else {
        place(doorX, 1.0f, 0.0f);
    }
}

void TitleHero::place(float x, float shrink, float light) {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (rt == nullptr) return;
    // Fully shrunk he keeps 0.45 of his size, so 64 units become 28.8.
    const float k = 1.0f - 0.55f * shrink;
    rt->setSizeDelta({size_.x * k, size_.y * k});
    // Pivoted at his feet, which climb the stairs as they lead away from the viewer.
    rt->setAnchoredPosition({x, baseY_ + 38.0f * shrink});
    if (engine::Image* img = image.get()) {
        const float shade = 0.35f + 0.65f * light;
        // He stays opaque until light drops below two thirds, then fades out.
        img->color = {shade, shade, shade, std::clamp(light * 1.5f, 0.0f, 1.0f)};
    }
}

}  // namespace delve
