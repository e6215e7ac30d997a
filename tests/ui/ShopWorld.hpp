#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"
#include "support/EngineFixture.hpp"

namespace delve::testing {

// The real main scene with every panel it builds, started as a new game on `content`.
class ShopWorld : public EngineFixture {
  protected:
    explicit ShopWorld(std::shared_ptr<const Content> content) {
        config_.content = std::move(content);
        RegisterScenes(engine().scenes(), config_);
        engine().scenes().LoadScene("main");
        step(1);
        letMessageGo();
        journal().messages.clear();
    }

    ItemMgr& items() { return *ItemMgr::Inst(); }
    HeroMgr& hero() { return *HeroMgr::Inst(); }
    GameMgr& game() { return *GameMgr::Inst(); }
    StoreMgr& store() { return *StoreMgr::Inst(); }
    RunJournal& journal() { return *scene().FindObjectOfType<RunJournal>(); }
    const std::vector<std::string>& messages() { return journal().messages; }
    // The `T` of the object that `path` names, shown or not.
    template <class T>
    T& find(const std::string& path) {
        engine::GameObject* obj = scene().system<engine::UiSystem>().Find(path);
        if (obj == nullptr) throw std::runtime_error("no object " + path);
        return *obj->GetComponent<T>();
    }
    bool shown(const std::string& path) {
        const engine::GameObject* o = scene().system<engine::UiSystem>().Find(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // The message box lies over the pages until it has faded out.
    void letMessageGo() { step(90); }

  private:
    GameConfig config_;
};

}  // namespace delve::testing
