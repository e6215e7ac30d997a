#pragma once

#include <string>

namespace delve {

// Shows `text`, already localised, in the game manager's message box.
void ShowMessageText(const std::string& text);
// Shows the localised text of `key` in the game manager's message box.
void ShowMessage(const std::string& key);
// The same with its {0} filled with `arg`.
void ShowMessage(const std::string& key, const std::string& arg);
// The same with its {0} filled with `arg` in decimal.
void ShowMessage(const std::string& key, int arg);

}  // namespace delve
