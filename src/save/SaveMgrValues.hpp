#pragma once

#include <string_view>
#include <utility>

#include "save/SaveMgr.hpp"
#include "save/SaveStore.hpp"

namespace delve {

template <class T>
void SaveMgr::saveData(std::string_view key, const T& value) {
    if (batch_) {
        batch_->put(key, value);
        return;
    }
    report(key, store().saveData(key, value));
}

template <class T>
T SaveMgr::loadData(std::string_view key, T defaultValue) {
    // A damaged file was already moved aside and logged by the store.
    return store().loadData(key, std::move(defaultValue)).value;
}

}  // namespace delve
