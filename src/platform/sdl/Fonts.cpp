/*
 * Chooses the game's language code from the system's locales, then finds and opens one font file
 * with the face that suits that code. The constructor walks the candidate paths in order and stops
 * at the first file the font engine can open. At() resizes that one shared font, so a pointer from
 * an earlier call takes on the newest size too. When no candidate opens, the object still exists,
 * but At() gives nullptr.
 */
#include "platform/sdl/Fonts.hpp"

#include <SDL_ttf.h>

#include <climits>
#include <cstdlib>

#include "engine/platform/Log.hpp"

namespace delve::sdl {

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Face order of the Noto Sans CJK collections: JP, KR, SC, TC, HK.
int FaceFor(const std::string& language) {
    // The fifth face is not chosen: LanguageCode() turns "zh-HK" into "zhtw", which is face 3. Any
    // other code, "en" included, gets face 0.
    if (language == "ko") return 1;
    if (language == "zhcn") return 2;
    if (language == "zhtw") return 3;
    return 0;
}

}  // namespace

std::string LanguageCode(const std::optional<std::string>& forced,
                         const std::vector<std::string>& locales) {
    // A forced code is returned unchecked; one that FaceFor() does not know ends up with face 0.
    if (forced) return *forced;
    // The first locale with a known prefix wins, so {"fr-FR", "ko-KR"} gives "ko".
    for (std::string l : locales) {
        for (char& c : l) {
            // "zh_TW" becomes "zh-TW", so the prefixes below need only one spelling.
            if (c == '_') c = '-';
        }
        if (StartsWith(l, "ja")) return "ja";
        if (StartsWith(l, "ko")) return "ko";
        // Must come before the bare "zh" test, which would match these locales as well.
        if (StartsWith(l, "zh-Hant") || StartsWith(l, "zh-TW") || StartsWith(l, "zh-HK") ||
            StartsWith(l, "zh-MO"))
            return "zhtw";
        if (StartsWith(l, "zh")) return "zhcn";
        if (StartsWith(l, "en")) return "en";
    }
    return "en";
}

std::vector<std::filesystem::path> FontCandidates() {
    std::vector<std::filesystem::path> out;
    // An empty variable counts as unset.
    if (const char* env = std::getenv("DELVE_FONT"); env != nullptr && *env != '\0')
        out.emplace_back(env);
    for (const char* dir : {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                            "/usr/share/fonts/truetype/noto", "/usr/share/fonts/google-noto-cjk",
                            "/usr/local/share/fonts"}) {
        for (const char* file :
             {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Medium.ttc", "NotoSansCJKjp-Regular.otf"}) {
            out.push_back(std::filesystem::path(dir) / file);
        }
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        out.push_back(std::filesystem::path(home) / ".local/share/fonts/NotoSansCJK-Regular.ttc");
    return out;
}

Fonts::Fonts(engine::Log& log, const std::string& language) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log.Error(std::string("[Fonts] cannot start the font engine: ") + TTF_GetError());
        return;
    }
    face_ = FaceFor(language);
    std::error_code ec;
    for (const auto& candidate : FontCandidates()) {
        // The error code overload makes an unreadable path a skipped candidate instead of an
        // exception.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        const bool collection = candidate.extension() == ".ttc";
        file_ = MappedFile(candidate);
        // SDL reads memory by int sizes; a file it cannot map is read from the disk.
        SDL_RWops* source = !file_.empty() && file_.size() <= INT_MAX
                                ? SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()))
                                : SDL_RWFromFile(candidate.string().c_str(), "rb");
        // The 1 hands `source` to the font engine, which closes it even when the open fails.
        if (source != nullptr) font_ = TTF_OpenFontIndexRW(source, 1, 16, collection ? face_ : 0);
        if (font_ != nullptr) {
            path_ = candidate;
            if (!collection) face_ = 0;
            // Matches the size the font was opened at, so At(16) needs no resize.
            size_ = 16;
            return;
        }
    }
    // Drops the mapping of a last candidate that was a file but not a usable font.
    file_ = MappedFile();
    log.Error(
        "[Fonts] No font for Japanese, Chinese and Korean text was found; texts are not drawn. "
        "Install the fonts-noto-cjk package, or point DELVE_FONT at a NotoSansCJK .ttc/.otf "
        "file.");
}

Fonts::~Fonts() {
    // Runs before the members are destroyed, so `file_` is still mapped while the font closes.
    if (font_ != nullptr) TTF_CloseFont(font_);
}

TTF_Font* Fonts::At(int pixels) {
    if (font_ == nullptr) return nullptr;
    pixels = std::max(pixels, 1);
    if (pixels != size_) {
        TTF_SetFontSize(font_, pixels);
        size_ = pixels;
    }
    return font_;
}

}  // namespace delve::sdl
