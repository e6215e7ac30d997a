#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameConfig.hpp"
#include "app/debug/DebugCommands.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class KeyInput;
}  // namespace engine

namespace delve {

class DebugPanel;

// Developer commands that grant and take away experience, money, crystals and items, all
// through the other managers' ordinary operations, and the developer panel that lists them
// (F12 in the window, or --dev).
class DebugMgr : public engine::Component {
  public:
    void AddExp(int num);
    void ForgeWeaponWithBook(int num);
    void ForgeShieldWithBook(int num);
    // Best floor × 50 coins and 25 crystals.
    void goldenEggReward();
    // 20000 coins and 100 crystals.
    void reviewReward();
    // As many coins and crystals as the caps allow.
    void manyGoldStone();
    // No coins and no crystals left.
    void zeroGoldStone();
    // One each of items 360, 361 and 364, as found.
    void getEggAndBook();
    // Items 310 to 329 and 370, as found.
    void getAllRareItem();
    // Takes items 310 to 329 and 370 straight out of the list; totals, panels and
    // equipment are left as they are.
    void removeAllRareItem();
    void resetBestFloor(int num);
    void descardAllItem();
    // One each of materials 200, 230 and 270 at level 1.
    void getMinMaterial();
    // One each of materials 200, 230 and 270 at level 20000.
    void getMaxMaterial();
    void messageBoxTest();

    // Runs a checked command.
    void Run(const DebugCall& call);
    // Runs a command by name; false with `error` when the name or argument is wrong.
    bool Run(std::string_view name, std::optional<std::string_view> arg, std::string& error);

    // Commands to run in order once the game has loaded.
    std::vector<DebugCall> startup;
    // Open the developer panel at start.
    bool openPanelAtStart = false;
    // What the panel is drawn with.
    kit::Art art;

    // The panel, built the first time it opens.
    void ShowPanel();
    void HidePanel();
    void TogglePanel();
    [[nodiscard]] bool panelShown() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Ref<DebugPanel> panel_;
    // The scene's keys, found at the first frame: the panel's key is asked for every frame.
    engine::KeyInput* keys_ = nullptr;
};

// Adds the developer commands to the main scene with the run's start-up commands (already
// checked by the command line; one that is not is logged and skipped).
DebugMgr& AddDebugMgr(engine::Scene& scene, const GameConfig& config, const kit::Art& art);

// The developer commands as a driving script reaches them ("debug CMD [ARG]"): checked
// against the command list, run by the active scene's DebugMgr.
DebugCommands ScriptDebugCommands();

}  // namespace delve
