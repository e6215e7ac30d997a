#pragma once

#include <string>
#include <vector>

#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "items/FixtureContent.hpp"
#include "items/ItemMgr.hpp"
#include "support/EngineFixture.hpp"
#include "ui/menu/MenuMgr.hpp"
#include "ui/menu/MenuPanels.hpp"

namespace delve::testing {

// Stand-ins for the panels later screens add, recording how the menus drive them.
class FakePage : public engine::Component, public IMenuPage {
  public:
    bool open = false;
    [[nodiscard]] bool IsActive() const override { return open; }
    void Show() override { open = true; }
    void Hide() override { open = false; }
};

class FakeActions : public engine::Component, public IEqpActionPage, public IStoreActionPage {
  public:
    std::vector<std::string> shown;
    void Show(const std::string& des, EqpMode mode) override {
        shown.push_back(std::string(mode == EqpMode::Remove ? "remove " : "equip ") + des);
    }
    void Show(const std::string& des, bool withTen) override {
        shown.push_back(std::string(withTen ? "store ten " : "store one ") + des);
    }
};

// The real main scene with its real menus on the fixture data set, started as a new game;
// the pages and action panels that are not built yet are stand-ins.
class MenuWorld : public EngineFixture {
  protected:
    MenuWorld() {
        config_.content = FixtureContent();
        RegisterScenes(engine().scenes(), config_);
        engine().scenes().LoadScene("main");
        step(1);
        auto& obj = scene().CreateObject("stand-ins");
        for (auto* page : {&store, &craft, &settings})
            *page = &obj.AddComponent<FakePage>();
        actions = &obj.AddComponent<FakeActions>();
        menu().storePnl.set(store);
        menu().craftPnl.set(craft);
        menu().settingsPnl.set(settings);
        menu().eqpActionPnl.set(actions);
        menu().storeActionPnl.set(actions);
        journal().messages.clear();
    }

    ItemMgr& items() { return *ItemMgr::Inst(); }
    MenuMgr& menu() { return *MenuMgr::Inst(); }
    RunJournal& journal() { return *scene().FindObjectOfType<RunJournal>(); }
    const std::vector<std::string>& messages() { return journal().messages; }
    // The object called `name`, active or not.
    engine::GameObject& obj(const std::string& name) { return *scene().FindObject(name); }
    bool shown(const std::string& name) {
        const engine::GameObject* o = scene().FindObject(name);
        return o != nullptr && o->activeInHierarchy();
    }
    // Adds a find of `id`; the new entry, or the stack it went onto.
    ItemPtr give(int id, int num = -1, int lv = -1) {
        items().addItem(id, num, lv);
        for (auto it = items().itemList.rbegin(); it != items().itemList.rend(); ++it) {
            if ((*it)->Id == id) return *it;
        }
        return nullptr;
    }

    FakePage* store = nullptr;
    FakePage* craft = nullptr;
    FakePage* settings = nullptr;
    FakeActions* actions = nullptr;

  private:
    GameConfig config_;
};

}  // namespace delve::testing
