#pragma once

#include <filesystem>

#include "engine/scene/Component.hpp"
#include "save/Settings.hpp"

namespace delve {

// Whether the last save had the music on, read the way the game loads (the save store when
// it holds an inventory and is in use, else the legacy hero file), without touching any
// file. A game never saved, or a save that cannot be read, counts as on: the game itself
// reports a damaged save when it loads it.
bool SavedMusicOn(const std::filesystem::path& dataDir, bool useSaveStore,
                  const Settings& settings);

// Mutes the scene's music when the player switched it off in the game, so screens
// outside the game keep the player's choice.
class SavedMusicSwitch : public engine::Component {
  public:
    // Read the save store (true) or the legacy files.
    bool useSaveStore = true;
    // The installation's legacy cipher key.
    Settings settings;

  protected:
    void Start() override;
};

}  // namespace delve
