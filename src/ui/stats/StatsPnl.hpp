#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/DataStats.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace delve {

// Text keys of the statistics rows' labels, top to bottom.
inline constexpr std::array<const char*, 14> kStatsLabels = {
    "UI_StatTime",       "UI_StatFloors",       "UI_StatDeepest",     "UI_StatDeaths",
    "UI_StatCause",      "UI_StatEnemies",      "UI_StatBosses",      "UI_StatCoinsEarned",
    "UI_StatCoinsSpent", "UI_StatStonesEarned", "UI_StatStonesSpent", "UI_StatFound",
    "UI_StatCrafted",    "UI_StatBought"};

// The rows' values as the player reads them, in the order of kStatsLabels; `cause` is the
// most common cause of death, if any.
std::vector<std::string> StatsValues(const DataStats& stats, const DeathCause* cause);

// The statistics page: what the whole game has seen, one figure a row. Its figures follow
// the game while it is open.
class StatsPnl : public engine::Component {
  public:
    // The value of each row, in the order of kStatsLabels.
    std::vector<engine::Ref<engine::Text>> valueTexts;

    void Show();
    void Hide();
    [[nodiscard]] bool IsActive() const;

  protected:
    void Update() override;

  private:
    void refresh();
};

// The page "statsPnl" with its rows and "closeBtn", hidden, under `dialogs`: over the
// field and the log, keeping touches from what lies beneath.
StatsPnl& BuildStatsPnl(engine::Scene& scene, const kit::Art& art, engine::GameObject& dialogs);

// The button "statsBtn" that opens `pnl`, at the right end of `parent` (a page's title row).
engine::Button& BuildStatsBtn(engine::Scene& scene, const kit::Art& art, engine::GameObject& parent,
                              StatsPnl& pnl);

}  // namespace delve
