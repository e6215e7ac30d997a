/*
 * Fills the manager from dataset.json at init, unless Use already supplied a set.
 */
#include "core/data/DataSetMgr.hpp"

#include "core/data/ContentFiles.hpp"
#include "core/data/DataSetLoader.hpp"

namespace delve {

void DataSetMgr::Init() {
    if (!loaded_) Use(std::make_shared<const DataSet>(LoadDataSet(dataFolder / kDataSetFile)));
}

}  // namespace delve
