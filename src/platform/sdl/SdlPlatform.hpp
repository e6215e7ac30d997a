#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/platform/Platform.hpp"

namespace delve::sdl {

// The desktop device: the user's data folder, the system's languages, the browser, the
// screen (the letterboxed game area of the window) and the sound device.
class SdlPlatform final : public engine::IPlatform, public engine::MixerHost {
  public:
    SdlPlatform(std::filesystem::path dataDir, std::unique_ptr<engine::IMixer> mixer);

    [[nodiscard]] std::filesystem::path dataDir() const override { return dataDir_; }
    [[nodiscard]] std::vector<std::string> preferredLanguages() const override;
    [[nodiscard]] std::string version() const override;
    void OpenURL(const std::string& url) override;
    void SetKeepAwake(bool on) override;
    [[nodiscard]] engine::Vec2 screenSize() const override { return screen_; }
    [[nodiscard]] engine::Rect safeArea() const override {
        return {0.0f, 0.0f, screen_.x, screen_.y};
    }
    [[nodiscard]] engine::IMixer& mixer() override { return *mixer_; }

    // The front end reports the game area's size in pixels after every resize.
    void setScreenSize(engine::Vec2 size) { screen_ = size; }

  private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::IMixer> mixer_;
    engine::Vec2 screen_{540.0f, 960.0f};
};

}  // namespace delve::sdl
