/*
 * Finds a text by its id in the data set, in the language the save manager names. The free
 * function forwards to the UtilityMgr instance, and without the managers the caller gets the id
 * back.
 */
#include "lang/UtilityMgr.hpp"

#include "core/data/DataSetMgr.hpp"
#include "save/SaveMgr.hpp"

namespace delve {

std::string UtilityMgr::getLang(std::string_view id) {
    DataSetMgr* data = DataSetMgr::Inst();
    SaveMgr* save = SaveMgr::Inst();
    if (data == nullptr || save == nullptr) return std::string(id);
    return data->dataSet().Text(id, save->LangIndex());
}

std::string getLang(std::string_view id) {
    UtilityMgr* util = UtilityMgr::Inst();
    return util != nullptr ? util->getLang(id) : std::string(id);
}

}  // namespace delve
