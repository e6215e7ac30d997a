#pragma once

namespace delve {

// Which action panel a tapped list entry opens.
enum class ActionType { None = 0, Item = 1, Store = 2, Equip = 3 };

}  // namespace delve
