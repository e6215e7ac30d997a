#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BuildPaths.hpp"
#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "support/MainSceneFixture.hpp"
#include "support/TempDir.hpp"

namespace delve::testing {

// The game's three scenes on the shipped content, headless, over a temporary data folder
// and a device that speaks `languages` and reports `version`. Its helpers are public so
// tables of moves can drive it.
class ShellFixture : public ::testing::Test {
  public:
    explicit ShellFixture(std::vector<std::string> languages = {"en"},
                          std::string version = "0.0.0") {
        config.contentDir = delve::build::SourceDataDir();
        config.content = ShippedContent();
        config.sounds = ShippedSounds();
        engine::Services services;
        auto platform = std::make_unique<engine::HeadlessPlatform>(dataDir(), std::move(languages));
        platform->versionText = std::move(version);
        platform_ = platform.get();
        services.platform = std::move(platform);
        services.clock = std::make_unique<engine::ManualClock>(
            engine::WallTime{std::chrono::hours(24 * 365 * 50)});
        services.prefs =
            std::make_unique<engine::Preferences>(dataDir() / "prefs.json", *services.log);
        services.random.reseed(7);
        engine_ = std::make_unique<engine::Engine>(std::move(services));
    }

    // Registers the scenes with `config` as it stands and opens `name`.
    void Open(const std::string& name) {
        RegisterScenes(engine_->scenes(), config);
        engine_->scenes().LoadScene(name);
        step();
    }
    void step(int frames = 1) { engine_->StepFrames(frames); }
    // Steps until the scene `name` shows, at most `limit` frames; false if it never does.
    bool stepUntil(const std::string& name, int limit = 120) {
        for (int i = 0; i < limit && sceneName() != name; ++i)
            step();
        return sceneName() == name;
    }
    // Taps the object called `name` and runs the frame that handles it.
    void tap(const std::string& name) {
        ASSERT_TRUE(ui().Click(name)) << name;
        step();
    }

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] engine::Scene& scene() { return *engine_->scenes().active(); }
    [[nodiscard]] std::string sceneName() { return scene().name(); }
    [[nodiscard]] engine::UiSystem& ui() { return scene().system<engine::UiSystem>(); }
    [[nodiscard]] engine::HeadlessPlatform& platform() { return *platform_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_.path(); }
    // The object called `name` in the loaded scene (the test fails without one).
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* obj = scene().FindObject(name);
        EXPECT_NE(obj, nullptr) << name;
        return *obj;
    }
    std::string textOf(const std::string& name) {
        auto* text = object(name).GetComponentInChildren<engine::Text>();
        return text != nullptr ? text->text : "";
    }

    GameConfig config;

  private:
    // Declared before the engine, so the engine is gone before its folder is.
    TempDir dataDir_{"delve-shell"};
    engine::HeadlessPlatform* platform_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace delve::testing
