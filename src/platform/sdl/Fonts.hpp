#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "platform/sdl/MappedFile.hpp"

namespace engine {
class Log;
}

namespace delve::sdl {

// The game's language codes ("ja", "en", "zhcn", "zhtw", "ko") from a forced code or
// the system's locales ("ja-JP", "zh-Hant-TW", ...); English when nothing matches.
std::string LanguageCode(const std::optional<std::string>& forced,
                         const std::vector<std::string>& locales);

// Where a CJK font collection may live, most likely first; DELVE_FONT comes first.
std::vector<std::filesystem::path> FontCandidates();

// The font of the current language, opened once and resized on demand. Noto Sans CJK
// collections hold one face per region: the language picks the face, so shared
// ideographs take the shapes its readers expect. The font engine reads the file through
// memory: a resize empties the glyph cache, and reading each glyph back from the file
// took a seek and a read every time.
class Fonts {
  public:
    Fonts(engine::Log& log, const std::string& language);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False when no usable font was found (the reason went to the log).
    [[nodiscard]] bool ok() const { return font_ != nullptr; }
    // The font set to `pixels` tall, or nullptr without a font.
    TTF_Font* At(int pixels);
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] int faceIndex() const { return face_; }

  private:
    // Outlives the font that reads from it.
    MappedFile file_;
    TTF_Font* font_ = nullptr;
    std::filesystem::path path_;
    int face_ = 0;
    int size_ = 0;
};

}  // namespace delve::sdl
