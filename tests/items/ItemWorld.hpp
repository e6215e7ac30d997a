/*
 * Runs the main scene with its screen panels swapped for recorders, so that a test can drive the
 * real managers and then compare what they did. The constructor registers the scenes, loads the
 * main one and steps a frame before it touches a manager; the accessors look the managers up
 * through their static instances, so they need that loaded scene. Calls to the panels collect in
 * RecordingPanels, while messages and battle log lines collect in the scene's RunJournal;
 * clearRecords empties both between the phases of a test.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "hero/itemMaterializer.hpp"
#include "items/FixtureContent.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"
#include "support/EngineFixture.hpp"

namespace delve::testing {

// Records what the managers ask of the screen.
class RecordingPanels : public engine::Component,
                        public IItemPanels,
                        public IEqpPanel,
                        public IStorePanel {
  public:
    // One list serves all three interfaces, so the order of calls between different panels can be
    // checked too. The two totals keep just their latest text and add nothing here; clearRecords
    // leaves them as they are.
    std::vector<std::string> calls;
    std::string itemTotal;
    std::string storeTotal;

    void Redraw() override { calls.emplace_back("Redraw"); }
    void SetItemTotalText(const std::string& text) override { itemTotal = text; }
    void UpdateScBtns() override { calls.emplace_back("UpdateScBtns"); }
    void SetScBtn(int slot, const ItemPtr&) override {
        calls.push_back("SetScBtn " + std::to_string(slot));
    }
    void InitScBtn(int slot) override { calls.push_back("InitScBtn " + std::to_string(slot)); }
    void hideAllMenu() override { calls.emplace_back("hideAllMenu"); }
    void SetEquip(const ItemPtr&, int index) override {
        calls.push_back("SetEquip " + std::to_string(index));
    }
    // EquipFlg counts from 1, with 0 for not worn, so one is subtracted to get a place counted
    // from 0: a ring with flag 5 is recorded as "RemoveEquip 4".
    void RemoveEquip(const Item& item) override {
        calls.push_back("RemoveEquip " + std::to_string(item.EquipFlg - 1));
    }
    void UpdatePnl() override { calls.emplace_back("UpdatePnl"); }
    void ShowAccRegisterPnl() override { calls.emplace_back("ShowAccRegisterPnl"); }
    void SetStoreTotalText(const std::string& text) override { storeTotal = text; }
};

// The main scene on the fixture data set (or the shipped one), started as a new game, with
// recording panels in place of the screen's.
class ItemWorld : public EngineFixture {
  protected:
    explicit ItemWorld(std::shared_ptr<const Content> content = FixtureContent()) {
        config_.content = std::move(content);
        RegisterScenes(engine().scenes(), config_);
        engine().scenes().LoadScene("main");
        step(1);
        auto& obj = scene().CreateObject("recording panels");
        panels = &obj.AddComponent<RecordingPanels>();
        items().panels.set(panels);
        eqp().EqpPnl.set(panels);
        store().panel.set(panels);
        // Drops what starting the new game itself wrote, so a test's expected lists begin empty.
        journal().messages.clear();
        journal().log.clear();
    }

    ItemMgr& items() { return *ItemMgr::Inst(); }
    EqpMgr& eqp() { return *EqpMgr::Inst(); }
    StoreMgr& store() { return *StoreMgr::Inst(); }
    HeroMgr& hero() { return *HeroMgr::Inst(); }
    GameMgr& game() { return *GameMgr::Inst(); }
    BattleMgr& battle() { return *BattleMgr::Inst(); }
    heroController& body() { return *HeroMgr::Inst()->hero; }
    itemMaterializer& effects() { return *ItemMgr::Inst()->materializer; }
    RunJournal& journal() { return *scene().FindObjectOfType<RunJournal>(); }
    const std::vector<std::string>& messages() { return journal().messages; }
    const std::vector<std::string>& battleLog() { return journal().log; }
    void clearRecords() {
        journal().messages.clear();
        journal().log.clear();
        panels->calls.clear();
    }

    // Adds a find of `id` (count and level as given, −1 for the record's); the new entry, or
    // null when it went onto a stack or was refused.
    ItemPtr give(int id, int num = -1, int lv = -1) {
        // The size tells a new entry from a stacked or refused one; a new entry is then taken from
        // the end of the list.
        const auto before = items().itemList.size();
        items().addItem(id, num, lv);
        return items().itemList.size() > before ? items().itemList.back() : nullptr;
    }
    // The first entry with this id, or null.
    ItemPtr entry(int id) {
        for (const ItemPtr& e : items().itemList) {
            if (e->Id == id) return e;
        }
        return nullptr;
    }

    RecordingPanels* panels = nullptr;

  private:
    GameConfig config_;
};

}  // namespace delve::testing
