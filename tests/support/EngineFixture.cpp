/*
 * Builds the engine that the fixture's tests run on, and turns failed taps and slides into test
 * failures that carry the reason.
 */
#include "support/EngineFixture.hpp"

#include "engine/ui/UiSystem.hpp"

namespace delve::testing {

EngineFixture::EngineFixture() {
    engine::Services services;
    services.platform = std::make_unique<engine::HeadlessPlatform>(dataDir());
    // 50 × 365 days after the epoch is 20 December 2019, a fixed start that makes time-dependent
    // results repeatable.
    auto clock =
        std::make_unique<engine::ManualClock>(engine::WallTime{std::chrono::hours(24 * 365 * 50)});
    // Keep the raw pointer before the move: the engine takes ownership, and clock_ is valid only
    // while engine_ lives.
    clock_ = clock.get();
    services.clock = std::move(clock);
    services.prefs = std::make_unique<engine::Preferences>(dataDir() / "prefs.json", *services.log);
    services.random.reseed(12345);
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    engine_->scenes().Register("test", [](engine::Scene&) {});
    engine_->scenes().LoadScene("test");
}

bool EngineFixture::Tap(std::string_view path) {
    const engine::TapResult r = scene().system<engine::UiSystem>().Tap(path);
    if (!r.ok()) {
        ADD_FAILURE() << "tap " << r.message;
        return false;
    }
    // The frame runs only after an accepted tap; a refused one leaves the engine where it was.
    step();
    return true;
}

bool EngineFixture::Slide(std::string_view path, float value) {
    const engine::TapResult r = scene().system<engine::UiSystem>().Slide(path, value);
    if (!r.ok()) {
        ADD_FAILURE() << "slide " << r.message;
        return false;
    }
    step();
    return true;
}

}  // namespace delve::testing
