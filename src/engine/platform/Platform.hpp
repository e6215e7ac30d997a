#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Vec.hpp"

namespace engine {

// What the game asks of the device it runs on.
class IPlatform {
  public:
    virtual ~IPlatform() = default;
    // The per-user folder for saves and preferences.
    [[nodiscard]] virtual std::filesystem::path dataDir() const = 0;
    // The user's preferred locales, most preferred first ("ja-JP", "zh-Hant-TW", "en").
    [[nodiscard]] virtual std::vector<std::string> preferredLanguages() const = 0;
    // The application's version string.
    [[nodiscard]] virtual std::string version() const = 0;
    // Opens an address in the user's browser.
    virtual void OpenURL(const std::string& url) = 0;
    // Keeps the screen from dimming or sleeping.
    virtual void SetKeepAwake(bool on) = 0;
    // Screen size in pixels.
    [[nodiscard]] virtual Vec2 screenSize() const = 0;
    // The part of the screen not covered by notches or rounded corners, in pixels.
    [[nodiscard]] virtual Rect safeArea() const = 0;
};

// The device of headless runs and tests: a portrait screen without notches, and a
// record of what the game asked for.
class HeadlessPlatform final : public IPlatform {
  public:
    explicit HeadlessPlatform(std::filesystem::path dir,
                              std::vector<std::string> languages = {"en"})
        : dir_(std::move(dir)), languages_(std::move(languages)) {}

    [[nodiscard]] std::filesystem::path dataDir() const override { return dir_; }
    [[nodiscard]] std::vector<std::string> preferredLanguages() const override {
        return languages_;
    }
    [[nodiscard]] std::string version() const override { return versionText; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void SetKeepAwake(bool on) override { keepAwake = on; }
    [[nodiscard]] Vec2 screenSize() const override { return screen; }
    [[nodiscard]] Rect safeArea() const override { return {0, 0, screen.x, screen.y}; }

    std::string versionText = "0.0.0";
    Vec2 screen{540.0f, 960.0f};
    std::vector<std::string> openedUrls;
    bool keepAwake = false;

  private:
    std::filesystem::path dir_;
    std::vector<std::string> languages_;
};

}  // namespace engine
