/*
 * Finds the saved music flag in whichever save format is in use and applies it once, at Start, to
 * the source of the registered bgmPlayer. Reading and applying are separate, so SavedMusicOn needs
 * no scene.
 */
#include "app/title/SavedMusicSwitch.hpp"

#include "app/bgmPlayer.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/RecordJson.hpp"
#include "save/SaveStore.hpp"
#include "save/records/DataCommon.hpp"

namespace delve {

bool SavedMusicOn(const std::filesystem::path& dataDir, bool useSaveStore,
                  const Settings& settings) {
    engine::Log quiet;
    const SaveStore store(dataDir, quiet);
    if (useSaveStore && store.hasFile("ITEM_LIST")) {
        // A missing record loads as the default record, whose music is off.
        if (!store.hasFile("DATA_COMMON")) return DataCommon{}.bgmFlg;
        auto bytes = readWholeFile(store.pathOf("DATA_COMMON"), SaveStore::maxFileBytes);
        if (!bytes.ok()) return true;
        // With exceptions switched off, malformed JSON yields a discarded value, which fails the
        // object test below and counts as music on.
        const OrderedJson file = OrderedJson::parse(bytes.value(), nullptr, false);
        if (!file.is_object() || !file.contains("DATA_COMMON")) return true;
        try {
            return fromJsonOver(file["DATA_COMMON"], DataCommon{}).bgmFlg;
        } catch (const RecordShapeError&) {
            return true;
        }
    }
    auto cipher = LegacyCipher::create(settings.legacyCipherKey);
    // A configured key that cannot make a cipher falls back to the default one, so the legacy file
    // is still tried.
    if (!cipher.ok()) cipher = LegacyCipher::create(LegacyCipher::defaultKey);
    const auto other = LegacySaveFiles(dataDir, cipher.value()).loadOtherData();
    return other.ok() ? other.value().bgmFlg : true;
}

void SavedMusicSwitch::Start() {
    bgmPlayer* music = bgmPlayer::instance.get();
    engine::AudioSource* source = music != nullptr ? music->audioSource() : nullptr;
    if (source == nullptr) return;
    // Mutes rather than stops, so the source's playback and looping are left alone.
    source->setMute(!SavedMusicOn(engine().platform().dataDir(), useSaveStore, settings));
}

}  // namespace delve
