#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/SaveResult.hpp"
#include "save/records/itemSaveData.hpp"
#include "save/records/otherSaveData.hpp"

namespace delve {

// The JSON text of a legacy record: no white space, fields in declared order, every character
// outside printable ASCII escaped, so the text is plain ASCII.
std::string legacyJson(const otherSaveData& record);
// The JSON array of the legacy inventory records, in list order; [] when empty.
std::string legacyJson(const std::vector<itemSaveData>& items);

// A legacy "other" record from its JSON text; absent keys keep the parameterless values.
// badJson when the text is not JSON, wrongShape when it does not fit the record.
SaveResult<otherSaveData> parseLegacyOther(std::string_view json);
// The legacy inventory records from their JSON array text; errors as for parseLegacyOther.
SaveResult<std::vector<itemSaveData>> parseLegacyItems(std::string_view json);

// `text` (UTF-8) as a quoted JSON string under the legacy escaping rules: \" \\ \b \t \n \f \r,
// \uXXXX with upper-case hex for every other UTF-16 unit outside 32..126. Bytes that are not
// UTF-8 are written as U+FFFD.
std::string legacyJsonString(std::string_view text);

}  // namespace delve
