#pragma once

#include <string>

#include "save/RecordJson.hpp"

namespace delve {

struct Settings;

// What became of one key of settings.json offered to the simulated services' settings.
enum class ServiceSetting { notOurs, taken, unusable };

// Reads `key` when it configures the simulated ad network or store ("adLoadSeconds",
// "adFillRate", "adShowFailRate", "adRewardRate", "adCountdownSeconds", "storePaySeconds",
// "storeDeclineRate", "storeProducts"). An unusable value leaves the field as it was and
// says why in `why`.
ServiceSetting readServiceSetting(const std::string& key, const OrderedJson& value,
                                  Settings& settings, std::string& why);

}  // namespace delve
