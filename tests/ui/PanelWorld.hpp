#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "support/EngineFixture.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve::testing {

// The real main scene with all of its panels, started as a new game on the given content;
// tests tap the panels by name and read what they show.
class PanelWorld : public EngineFixture {
  protected:
    explicit PanelWorld(std::shared_ptr<const Content> content) {
        config.content = std::move(content);
    }

    // Builds the main scene (again, to see what a restart of the game brings back).
    void Start() {
        RegisterScenes(engine().scenes(), config);
        engine().scenes().LoadScene("main");
        step(1);
        journal().messages.clear();
    }

    ItemMgr& items() { return *ItemMgr::Inst(); }
    EqpMgr& eqp() { return *EqpMgr::Inst(); }
    HeroMgr& hero() { return *HeroMgr::Inst(); }
    GameMgr& game() { return *GameMgr::Inst(); }
    // The open page of the footer menu, "" for none.
    std::string menuOpen() { return MenuMgr::Inst()->OpenPanelName(); }
    RunJournal& journal() { return *scene().FindObjectOfType<RunJournal>(); }
    const std::vector<std::string>& messages() { return journal().messages; }

    // The object `path` names, as a tap would find it; nullptr when there is none.
    engine::GameObject* find(std::string_view path) {
        return scene().system<engine::UiSystem>().Find(path);
    }
    template <class T>
    T& component(std::string_view path) {
        engine::GameObject* obj = find(path);
        T* c = obj != nullptr ? obj->GetComponent<T>() : nullptr;
        if (c == nullptr) throw std::runtime_error("no such component at " + std::string(path));
        return *c;
    }
    bool shown(std::string_view path) {
        const engine::GameObject* obj = find(path);
        return obj != nullptr && obj->activeInHierarchy();
    }
    // Adds a find of `id`; the new entry, or the stack it went onto.
    ItemPtr give(int id, int num = -1, int lv = -1) {
        items().addItem(id, num, lv);
        for (auto it = items().itemList.rbegin(); it != items().itemList.rend(); ++it) {
            if ((*it)->Id == id) return *it;
        }
        return nullptr;
    }

    GameConfig config;
};

}  // namespace delve::testing
