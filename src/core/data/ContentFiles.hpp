#pragma once

namespace delve {

// File names of the content inside the data folder.
inline constexpr const char* kDataSetFile = "dataset.json";
inline constexpr const char* kFloorTableFile = "floorDatabase.csv";
inline constexpr const char* kDropTableFile = "dropItemDatabase.csv";
inline constexpr const char* kStatusTableFile = "statusDatabase.csv";

}  // namespace delve
