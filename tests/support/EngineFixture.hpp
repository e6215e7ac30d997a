#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Engine.hpp"
#include "support/TempDir.hpp"

namespace delve::testing {

// A headless engine with an empty scene "test", a temporary data folder, a seeded random
// source and a manual wall clock, torn down after each test.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture();

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] engine::Scene& scene() { return *engine_->scenes().active(); }
    [[nodiscard]] engine::ManualClock& clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_.path(); }
    // Runs `frames` frames of 1/30 s.
    void step(int frames = 1) { engine_->StepFrames(frames); }
    // Taps the object that `path` names ("itemActionPnl/useBtn") as a player would and
    // runs one frame so the tap lands. A missing, hidden, covered or inert target fails
    // the test with the reason and returns false (so ASSERT_TRUE(Tap(...)) stops it).
    bool Tap(std::string_view path);
    // Sets the slider `path` names and lets go of it, then runs one frame; fails as Tap.
    bool Slide(std::string_view path, float value);

  private:
    // Declared before the engine, so the engine is gone before its folder is.
    TempDir dataDir_;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace delve::testing
