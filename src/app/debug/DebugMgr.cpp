/*
 * Carries out developer commands by calling the hero, equipment, item and game managers, and opens
 * the panel that offers them. Commands come from the start-up list, the panel or a script; they
 * are checked by ParseDebugCall and then matched by name in Run. AddDebugMgr fills the start-up
 * list before Start runs it. A command whose manager is absent does nothing. The panel is built on
 * first opening and afterwards only shown or hidden.
 */
#include "app/debug/DebugMgr.hpp"

#include <algorithm>

#include "app/debug/DebugPanel.hpp"
#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/KeyInput.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMessages.hpp"
#include "items/ItemMgr.hpp"

namespace delve {
namespace {

// Both ends are included, so this range is 20 ids, with 370 standing apart. Granting and removing
// rare items share these constants, so the two commands cover the same set.
constexpr int kRareFirst = 310;
constexpr int kRareLast = 329;
constexpr int kRareRing = 370;
constexpr int kMaterials[] = {200, 230, 270};

// Negative amounts take away, which is how zeroGoldStone works. Coins belong to the hero manager
// and stones to the game manager, so one is still granted when the other manager is absent.
void Grant(int coin, int stone) {
    if (HeroMgr* hero = HeroMgr::Inst()) hero->giveCoin(coin);
    if (GameMgr* game = GameMgr::Inst()) game->addStone(stone);
}

bool IsRare(int id) {
    return (id >= kRareFirst && id <= kRareLast) || id == kRareRing;
}

}  // namespace

void DebugMgr::AddExp(int num) {
    if (HeroMgr* hero = HeroMgr::Inst()) hero->AddExp(num);
}

void DebugMgr::ForgeWeaponWithBook(int num) {
    if (EqpMgr* eqp = EqpMgr::Inst()) eqp->ForgeWeaponWithBook(num);
}

void DebugMgr::ForgeShieldWithBook(int num) {
    if (EqpMgr* eqp = EqpMgr::Inst()) eqp->ForgeShieldWithBook(num);
}

void DebugMgr::goldenEggReward() {
    const GameMgr* game = GameMgr::Inst();
    // The product is formed in long long and capped before the cast: floor 100 gives 5000 coins,
    // while floor 50000000 gives 2500000000, which an int cannot hold.
    const long long coins = game != nullptr ? 50LL * game->dataCommon.bestFloor : 0;
    Grant(static_cast<int>(std::min<long long>(coins, GameMgr::MAXMoney)), 25);
}

void DebugMgr::reviewReward() {
    Grant(20000, 100);
}

void DebugMgr::manyGoldStone() {
    Grant(999999999, 999999999);
}

void DebugMgr::zeroGoldStone() {
    Grant(-999999999, -999999999);
}

void DebugMgr::getEggAndBook() {
    if (ItemMgr* items = ItemMgr::Inst()) {
        for (const int id : {360, 361, 364})
            items->addItemWithLog(id);
    }
}

void DebugMgr::getAllRareItem() {
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    for (int id = kRareFirst; id <= kRareLast; ++id)
        items->addItemWithLog(id);
    items->addItemWithLog(kRareRing);
}

void DebugMgr::removeAllRareItem() {
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    // Collected first, then removed one by one, so the removal skips none.
    std::vector<ItemPtr> rare;
    // Empty entries are skipped here, since reading their Id would dereference null; they stay in
    // the list.
    for (const ItemPtr& item : items->itemList)
        if (item && IsRare(item->Id)) rare.push_back(item);
    for (const ItemPtr& item : rare)
        std::erase(items->itemList, item);
}

void DebugMgr::resetBestFloor(int num) {
    // Written straight to the record, up or down, and goldenEggReward then pays by it: after
    // resetBestFloor(100) that reward is 5000 coins.
    if (GameMgr* game = GameMgr::Inst()) game->dataCommon.bestFloor = num;
}

void DebugMgr::descardAllItem() {
    if (ItemMgr* items = ItemMgr::Inst()) items->discardAllItem();
}

void DebugMgr::getMinMaterial() {
    if (ItemMgr* items = ItemMgr::Inst()) {
        for (const int id : kMaterials)
            items->addItem(id, 1, 1);
    }
}

void DebugMgr::getMaxMaterial() {
    if (ItemMgr* items = ItemMgr::Inst()) {
        for (const int id : kMaterials)
            items->addItem(id, 1, 20000);
    }
}

void DebugMgr::messageBoxTest() {
    ShowMessageText("this is for test");
}

// The names must match those in kDebugCommands. A table entry without a branch here passes the
// parser and then does nothing, with no error, so a new command needs both. The argument is used
// just by the branches that take a number; for the others it is 0.
void DebugMgr::Run(const DebugCall& call) {
    if (call.command == nullptr) return;
    const std::string_view name = call.command->name;
    const int n = call.arg;
    if (name == "AddExp")
        AddExp(n);
    else if (name == "ForgeWeaponWithBook")
        ForgeWeaponWithBook(n);
    else if (name == "ForgeShieldWithBook")
        ForgeShieldWithBook(n);
    else if (name == "goldenEggReward")
        goldenEggReward();
    else if (name == "reviewReward")
        reviewReward();
    else if (name == "manyGoldStone")
        manyGoldStone();
    else if (name == "zeroGoldStone")
        zeroGoldStone();
    else if (name == "getEggAndBook")
        getEggAndBook();
    else if (name == "getAllRareItem")
        getAllRareItem();
    else if (name == "removeAllRareItem")
        removeAllRareItem();
    else if (name == "resetBestFloor")
        resetBestFloor(n);
    else if (name == "descardAllItem")
        descardAllItem();
    else if (name == "getMinMaterial")
        getMinMaterial();
    else if (name == "getMaxMaterial")
        getMaxMaterial();
    else if (name == "messageBoxTest")
        messageBoxTest();
}

// Checking comes first, so a refused command changes nothing in the game. True means the command
// was accepted, not that its manager was there to act on it.
bool DebugMgr::Run(std::string_view name, std::optional<std::string_view> arg, std::string& error) {
    const std::optional<DebugCall> call = ParseDebugCall(name, arg, error);
    if (call) Run(*call);
    return call.has_value();
}

void DebugMgr::Start() {
    // The game manager has loaded by now: it is made before this and loads in its Start.
    for (const DebugCall& call : startup)
        Run(call);
    // The panel opens after the start-up commands have run.
    if (openPanelAtStart) ShowPanel();
}

void DebugMgr::Update() {
    if (keys_ == nullptr) keys_ = &scene().system<engine::KeyInput>();
    if (keys_->GetKeyDown(engine::Key::developerPanel)) TogglePanel();
}

void DebugMgr::ShowPanel() {
    // Only an empty panel_ leads to building; later openings reuse the same panel, so the
    // arguments stepped in its fields survive hiding.
    if (!panel_) panel_ = &BuildDebugPanel(scene(), art, *this);
    panel_->gameObject().SetActive(true);
}

void DebugMgr::HidePanel() {
    if (DebugPanel* p = panel_.get()) p->gameObject().SetActive(false);
}

void DebugMgr::TogglePanel() {
    if (panelShown()) {
        HidePanel();
    } else {
        ShowPanel();
    }
}

// A panel not yet built counts as hidden, so the first toggle goes to ShowPanel and builds it.
bool DebugMgr::panelShown() const {
    const DebugPanel* p = panel_.get();
    return p != nullptr && p->gameObject().activeSelf();
}

DebugMgr& AddDebugMgr(engine::Scene& scene, const GameConfig& config, const kit::Art& art) {
    auto& mgr = scene.CreateObject("DebugMgr").AddComponent<DebugMgr>();
    // These fields are set after the component is added but must be in place before its Start,
    // which reads them.
    mgr.art = art;
    mgr.openPanelAtStart = config.devPanel;
    for (const std::string& spec : config.debugCommands) {
        // A fresh error for each spec; a bad one is logged and the loop goes on, so the good ones
        // keep their order.
        std::string error;
        if (const auto call = ParseDebugSpec(spec, error)) {
            mgr.startup.push_back(*call);
        } else {
            scene.engine().log().Error("[DebugMgr] " + error);
        }
    }
    return mgr;
}

DebugCommands ScriptDebugCommands() {
    DebugCommands commands;
    // The returned text is the verdict: empty means the command is valid. Nothing is run, so no
    // scene is needed.
    commands.check = [](const std::string& command, const std::string& argument) {
        std::string error;
        // A script's empty argument means none was given, so AddExp with "" is refused for lacking
        // a number and reviewReward with "" is accepted.
        const auto arg =
            argument.empty() ? std::nullopt : std::optional<std::string_view>(argument);
        ParseDebugCall(command, arg, error);
        return error;
    };
    commands.run = [](engine::Engine& engine, const std::string& command,
                      const std::string& argument) {
        // The manager is looked up at each run and not captured, so the command reaches whichever
        // scene is active at that moment.
        engine::Scene* scene = engine.scenes().active();
        DebugMgr* mgr = scene != nullptr ? scene->FindObjectOfType<DebugMgr>() : nullptr;
        if (mgr == nullptr) {
            engine.log().Error("[DebugMgr] no developer commands in this scene: " + command);
            return;
        }
        std::string error;
        const auto arg =
            argument.empty() ? std::nullopt : std::optional<std::string_view>(argument);
        if (!mgr->Run(command, arg, error)) engine.log().Error("[DebugMgr] " + error);
    };
    return commands;
}

}  // namespace delve
