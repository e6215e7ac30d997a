#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/AdNetworkSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/StoreSettings.hpp"
#include "save/LegacyCipher.hpp"

namespace delve {

// Values configured per installation rather than built into the scenes. Every field has a
// built-in default; settings.json in the data folder may replace any of them.
struct Settings {
    // Name of the optional settings file in the data folder.
    static constexpr std::string_view fileName = "settings.json";

    std::string legacyCipherKey{LegacyCipher::defaultKey};              // key of the legacy files
    std::string storePageUrl = "https://delve-game.example.com/store";  // review page
    std::string sharePageUrl = "https://delve-game.example.com/share";  // social share page
    std::string privacyPolicyUrl = "https://delve-game.example.com/privacy";  // privacy policy
    engine::AdNetworkSettings ads;  // the simulated ad network ("ad..." keys)
    // The simulated store ("store..." keys); its products replace the titles and prices of
    // the built-in catalogue.
    engine::StoreSettings store;
};

// The settings of `dataDir`: a flat JSON object whose keys are the field names above. A
// missing file gives the defaults quietly; a malformed file gives the defaults and a log line;
// a field of the wrong type, an unusable cipher key or an unknown key is logged and leaves
// that field at its default.
Settings loadSettings(const std::filesystem::path& dataDir, engine::Log& log);

}  // namespace delve
