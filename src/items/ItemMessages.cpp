/*
 * Turns a message key into localised text, fills in an argument where one is given, and passes the
 * result to the game manager; without a game manager nothing is shown.
 */
#include "items/ItemMessages.hpp"

#include "core/GameMgr.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"

namespace delve {

void ShowMessageText(const std::string& text) {
    if (GameMgr* game = GameMgr::Inst()) game->showMessageBox(text);
}

void ShowMessage(const std::string& key) {
    ShowMessageText(getLang(key));
}

void ShowMessage(const std::string& key, const std::string& arg) {
    ShowMessageText(FormatText(getLang(key), arg));
}

void ShowMessage(const std::string& key, int arg) {
    ShowMessageText(FormatText(getLang(key), arg));
}

}  // namespace delve
