#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "save/LegacyCipher.hpp"
#include "save/SafeFile.hpp"
#include "save/SaveResult.hpp"
#include "save/records/itemSaveData.hpp"
#include "save/records/otherSaveData.hpp"

namespace delve {

// The two legacy save files in the data folder, byte for byte as old installations wrote
// them: LEB128 length, then Base64 of the DES cipher text of the record's JSON. Each call
// opens, uses and closes its file; every failure comes back as a SaveError.
class LegacySaveFiles {
  public:
    // File of the inventory records.
    static constexpr std::string_view itemFileName = "itemSaveData";
    // File of the hero and game-state record.
    static constexpr std::string_view otherFileName = "otherSaveData";
    // Largest legacy file that a load reads; a real one is a few kilobytes.
    static constexpr std::size_t maxFileBytes = 1u << 20;

    // The files in `dataDir` under `cipher`, written as `policy` says (syncs, test faults).
    LegacySaveFiles(std::filesystem::path dataDir, LegacyCipher cipher, WritePolicy policy = {});

    // Writes the inventory records in list order, replacing the old file safely.
    SaveStatus saveItemData(const std::vector<itemSaveData>& items) const;
    // Reads the inventory records; missingFile when there is no file.
    SaveResult<std::vector<itemSaveData>> loadItemData() const;
    // Writes the hero and game-state record, replacing the old file safely.
    SaveStatus saveOtherData(const otherSaveData& record) const;
    // Reads the hero and game-state record; missingFile when there is no file.
    SaveResult<otherSaveData> loadOtherData() const;

    // Path of the inventory file.
    std::filesystem::path itemPath() const { return dataDir_ / itemFileName; }
    // Path of the hero and game-state file.
    std::filesystem::path otherPath() const { return dataDir_ / otherFileName; }

  private:
    SaveStatus writeText(const std::filesystem::path& path, std::string_view json) const;
    SaveResult<std::string> readText(const std::filesystem::path& path) const;

    std::filesystem::path dataDir_;
    LegacyCipher cipher_;
    WritePolicy policy_;
};

}  // namespace delve
