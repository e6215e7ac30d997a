/*
 * Gathers the state of a run into one ordered JSON object by reading the game's singletons and the
 * active scene. Core values come from GameMgr, HeroMgr, ItemMgr and StatsMgr, while the run's
 * journal and the menu are looked up in the scene. Nothing is changed in the game. A source that
 * is absent yields zero, an empty list or object, or null, so the report has the same top-level
 * keys whichever scene is active.
 */
#include "app/Report.hpp"

#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/ui/UiSnapshot.hpp"
#include "hero/HeroMgr.hpp"
#include "items/Item.hpp"
#include "items/ItemMgr.hpp"
#include "save/RecordJson.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

nlohmann::ordered_json BuildReport(engine::Engine& engine, double wallSeconds) {
    nlohmann::ordered_json r;
    const GameMgr* game = GameMgr::Inst();
    const HeroMgr* hero = HeroMgr::Inst();
    const ItemMgr* items = ItemMgr::Inst();
    const engine::Scene* scene = engine.scenes().active();
    // The journal is searched for in the active scene, so a scene without one reports zero deaths
    // and empty logs.
    const RunJournal* journal = scene != nullptr ? scene->FindObjectOfType<RunJournal>() : nullptr;

    r["floor"] = game != nullptr ? game->dataCommon.crntFloor : 0;
    r["bestFloor"] = game != nullptr ? game->dataCommon.bestFloor : 0;
    r["heroLv"] = hero != nullptr ? hero->dataHero.heroLv : 0;
    r["heroHp"] = hero != nullptr ? hero->dataHero.heroHp : 0;
    r["heroExp"] = hero != nullptr ? hero->dataHero.heroExp : 0;
    r["coins"] = hero != nullptr ? hero->dataHero.heroCoin : 0;
    r["stones"] = game != nullptr ? game->stoneNum : 0;
    auto inventory = nlohmann::ordered_json::array();
    if (items != nullptr) {
        for (const auto& item : items->itemList) {
            inventory.push_back({{"id", item->Id},
                                 {"num", item->Num},
                                 {"lv", item->Lv},
                                 {"equip", item->EquipFlg},
                                 {"shortcut", item->ShortcutFlg}});
        }
    }
    // The count is read before the array is moved into the report on the next line; the moved-from
    // array no longer holds the items.
    r["itemCount"] = inventory.size();
    r["inventory"] = std::move(inventory);
    r["restartFloor"] = hero != nullptr ? hero->dataHero.restartFloor : 0;
    r["deaths"] = journal != nullptr ? journal->deaths : 0;
    r["enemiesDefeated"] = journal != nullptr ? journal->enemiesDefeated : 0;
    r["gameSeconds"] = engine.time().time;
    r["wallSeconds"] = wallSeconds;
    r["messages"] = journal != nullptr ? journal->messages : std::vector<std::string>{};
    r["log"] = journal != nullptr ? journal->log : std::vector<std::string>{};
    const StatsMgr* stats = StatsMgr::Inst();
    r["stats"] = stats != nullptr ? toJson(stats->data) : nlohmann::ordered_json::object();
    // One branch is wrapped as JSON so that nullptr converts to the same type, which gives a JSON
    // null when no scene is active.
    r["scene"] = scene != nullptr ? nlohmann::ordered_json(scene->name()) : nullptr;
    const MenuMgr* menu = scene != nullptr ? scene->FindObjectOfType<MenuMgr>() : nullptr;
    const std::string open = menu != nullptr ? menu->OpenPanelName() : std::string();
    // Having no menu and having no open panel both end as an empty name, and so as null.
    r["openPanel"] = open.empty() ? nullptr : nlohmann::ordered_json(open);
    auto ui = nlohmann::ordered_json::array();
    if (scene != nullptr) {
        for (const engine::UiEntry& e : engine::DescribeUi(*engine.scenes().active())) {
            nlohmann::ordered_json entry{
                {"path", e.path}, {"text", e.text}, {"interactable", e.interactable}};
            // "on" and "value" are written just for entries that carry them, so a reader must test
            // for the key first.
            if (e.on) entry["on"] = *e.on;
            if (e.value) entry["value"] = *e.value;
            ui.push_back(std::move(entry));
        }
    }
    r["ui"] = std::move(ui);
    return r;
}

}  // namespace delve
