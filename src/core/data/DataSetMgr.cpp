#include "core/data/DataSetMgr.hpp"

#include "core/data/ContentFiles.hpp"
#include "core/data/DataSetLoader.hpp"

namespace delve {

void DataSetMgr::Init() {
    if (!loaded_) Use(LoadDataSet(dataFolder / kDataSetFile));
}

}  // namespace delve
