#pragma once

#include <array>
#include <vector>

namespace delve {

// The store's fixed stock by store level 1..10 (index 0..9), in display order. The store
// starts from it and the content checker proves every id in it exists.
inline const std::array<std::vector<int>, 10>& StoreStockLists() {
    static const std::array<std::vector<int>, 10> lists = {{
        {1, 2, 20, 110, 140, 170, 210, 250, 260, 30, 40, 50, 70, 80, 90, 290, 200, 230, 270},
        {1, 2, 20, 110, 140, 170, 210, 250, 260, 30, 41, 51, 70, 80, 90, 291, 201, 231, 271},
        {2, 3, 20, 110, 140, 170, 210, 250, 260, 30, 42, 52, 70, 80, 90, 292, 202, 232, 272},
        {3, 4, 20, 33, 43, 53, 73, 83, 93, 293, 203, 233, 273},
        {4, 5, 21, 33, 44, 54, 73, 83, 93, 294, 204, 234, 274},
        {5, 6, 21, 33, 45, 55, 73, 83, 93, 295, 205, 235, 275},
        {6, 7, 21, 36, 46, 56, 76, 86, 96, 296, 206, 236, 276},
        {7, 8, 22, 36, 47, 57, 76, 86, 96, 297, 207, 237, 277},
        {7, 8, 22, 36, 48, 58, 76, 86, 96, 298, 208, 238, 278},
        {7, 8, 22, 36, 49, 59, 76, 86, 96, 299, 209, 239, 279},
    }};
    return lists;
}

}  // namespace delve
