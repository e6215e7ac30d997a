#pragma once

#include <string_view>

namespace delve {

// Orders inventory sort keys the way the device culture's default text comparison does for
// the keys the game ships: letters compare without regard to case first, then a lower-case
// letter comes before its upper-case form, then the bytes decide. Negative, zero or
// positive like strcmp.
int CompareSortKeys(std::string_view a, std::string_view b);

}  // namespace delve
