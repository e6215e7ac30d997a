#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.hpp"

namespace delve::testing {

// A headless engine with an empty scene "test", a temporary data folder, a seeded random
// source and a manual wall clock, torn down after each test.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture();
    ~EngineFixture() override;

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] engine::Scene& scene() { return *engine_->scenes().active(); }
    [[nodiscard]] engine::ManualClock& clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }
    // Runs `frames` frames of 1/30 s.
    void step(int frames = 1) { engine_->StepFrames(frames); }

  private:
    std::filesystem::path dataDir_;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace delve::testing
