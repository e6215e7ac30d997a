/*
 * Builds the settings by starting from the defaults and overlaying what the settings file holds.
 * The file is read with a size limit and parsed without exceptions, and each of its keys is then
 * handled by itself: texts through the table here, other keys through readServiceSetting. A key
 * that fails is logged and skipped while the rest still apply, so the caller gets a complete
 * Settings whichever of these checks fails.
 */
#include "save/Settings.hpp"

#include <string>

#include "save/RecordJson.hpp"
#include "save/SafeFile.hpp"
#include "save/ServiceSettings.hpp"

namespace delve {
namespace {

// 1 MiB (1,048,576 bytes), the limit handed to readWholeFile.
constexpr std::size_t maxSettingsBytes = 1u << 20;

// One configurable text: its key in the file, its field, and what makes a value usable.
struct TextSetting {
    const char* key;
    std::string Settings::*field;
    // Fills `why` when it returns false; loadSettings puts that text in the log line.
    bool (*usable)(const std::string& value, std::string& why);
};

// Tries the key by building a cipher from it, which is then dropped; only the verdict and the
// error message are kept.
bool usableKey(const std::string& value, std::string& why) {
    SaveResult<LegacyCipher> cipher = LegacyCipher::create(value);
    if (!cipher.ok()) why = cipher.error().message;
    return cipher.ok();
}

bool usableUrl(const std::string& value, std::string& why) {
    if (value.starts_with("https://") || value.starts_with("http://")) return true;
    why = "it is not an http(s) address";
    return false;
}

const TextSetting textSettings[] = {
    {"legacyCipherKey", &Settings::legacyCipherKey, usableKey},
    {"storePageUrl", &Settings::storePageUrl, usableUrl},
    {"sharePageUrl", &Settings::sharePageUrl, usableUrl},
    {"privacyPolicyUrl", &Settings::privacyPolicyUrl, usableUrl},
};

}  // namespace

Settings loadSettings(const std::filesystem::path& dataDir, engine::Log& log) {
    Settings settings;
    const std::filesystem::path path = dataDir / Settings::fileName;
    SaveResult<std::string> bytes = readWholeFile(path, maxSettingsBytes);
    if (!bytes.ok()) {
        // The file is optional, so its absence is not logged; other read errors are.
        if (bytes.error().kind != SaveErrorKind::missingFile)
            log.Error("[Settings] " + bytes.error().message + "; using the built-in settings");
        return settings;
    }
    // With exceptions off, malformed text yields a discarded value, which the next check catches
    // together with valid JSON that is not an object, such as a list.
    OrderedJson file = OrderedJson::parse(bytes.value(), nullptr, /*allow_exceptions=*/false);
    if (file.is_discarded() || !file.is_object()) {
        log.Error("[Settings] " + path.string() +
                  " is not a JSON object; using the built-in settings");
        return settings;
    }
    // "[Settings] <key> in <file> <what>", for one key of the file.
    auto report = [&](const std::string& key, const std::string& what) {
        std::string line = "[Settings] \"";
        line += key;
        line += "\" in ";
        line += path.string();
        line += ' ';
        line += what;
        log.Error(line);
    };
    for (const auto& [key, value] : file.items()) {
        const TextSetting* setting = nullptr;
        for (const TextSetting& s : textSettings)
            if (key == s.key) setting = &s;
        // Set afresh for each key, so a reason never carries over from the one before. It stands
        // as written when a text setting holds another type, since the check below then stops
        // before calling `usable`.
        std::string why = "it is not a string";
        if (setting == nullptr) {
            // Keys missing from the text table are offered to the services, which overwrite `why`
            // if they refuse the value.
            const ServiceSetting service = readServiceSetting(key, value, settings, why);
            if (service == ServiceSetting::unusable)
                report(key, "is unusable (" + why + "); using the built-in value");
            if (service == ServiceSetting::notOurs) report(key, "is not a known setting; ignored");
            continue;
        }
        // The type test must come first, because get<std::string>() throws on a value that is not
        // a string.
        if (value.is_string() && setting->usable(value.get<std::string>(), why)) {
            settings.*(setting->field) = value.get<std::string>();
        } else {
            report(key, "is unusable (" + why + "); using the built-in value");
        }
    }
    return settings;
}

}  // namespace delve
