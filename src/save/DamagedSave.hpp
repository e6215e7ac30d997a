#pragma once

#include <filesystem>
#include <string>

namespace delve {

// A stored file that could not be read, moved aside so that the next save does not bury it.
struct DamagedSave {
    std::string key;                // the key whose file was damaged
    std::string reason;             // what was wrong with it
    std::filesystem::path movedTo;  // where it lies now; empty when it could not be moved
};

}  // namespace delve
