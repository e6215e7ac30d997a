#pragma once

#include <array>
#include <functional>

#include "core/SingletonComponent.hpp"
#include "engine/scene/Ref.hpp"
#include "hero/AccType.hpp"
#include "save/records/DataHero.hpp"
#include "save/records/otherSaveData.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace delve {

class heroController;
class heroHpBar;
class Item;
class RunJournal;
class DeathNotice;

// Owns the hero's numbers (level, EXP, health, stomach, coins, base attack and defence) and
// the ring ability table. Every rule that changes one of them goes through here.
class HeroMgr : public SingletonComponent<HeroMgr> {
  public:
    // Number of real AccType abilities, the length of AA.
    static constexpr int NumOfAbility = 20;
    // The largest damage one hit on an enemy may deal.
    static constexpr int MAXDmg = 999999999;
    // The most experience a hero can gather.
    static constexpr int MAXExp = 99999999;

    // The hero's body on the field.
    engine::Ref<heroController> hero;
    // The saved record; loading from the save store replaces it whole.
    DataHero dataHero;
    // Base attack and defence, from the status row of the current level.
    int heroAtk = 0;
    int heroDef = 0;
    // Active abilities, indexed by AccType value.
    std::array<AccAbility, NumOfAbility> AA{};
    // What each of the three accessory slots brings.
    std::array<AccStatus, 3> accStatus{};
    // Debug switches; no rule reads them.
    bool noDamageMode = false;
    bool richMode = false;
    bool noHungerMode = false;

    // Status display, set by the scene.
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> stomachText;
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> defText;
    engine::Ref<heroHpBar> hpBar;
    engine::Ref<heroHpBar> stomachBar;
    engine::Ref<engine::Text> hpLabel;
    engine::Ref<engine::Text> stomachLabel;
    engine::Ref<engine::Text> atkLabel;
    engine::Ref<engine::Text> defLabel;

    // Where deaths are recorded for the run report, if set.
    engine::Ref<RunJournal> journal;
    // Tells the player how the hero fell, if set.
    engine::Ref<DeathNotice> deathNotice;
    // Shows a restored restart floor on the settings panel's slider, once that panel is set.
    std::function<void(int)> restartFloorSlider;

    void noDamage(bool on) { noDamageMode = on; }
    void rich(bool on) { richMode = on; }

    // Gains experience (doubled by manyExp), capped at MAXExp, then checks the level.
    void AddExp(int num);

    // Maximum health: the status row's hp plus 10 per maxHp level.
    [[nodiscard]] int GetMaxHp() const;
    // Heals within 0..max; with effects also the sound, a log line and a green number.
    void HealHp(int num, bool withFx);
    // Raw health loss; at 0 the hero dies.
    void TakeDmg(int num);
    // Health regained per hunger tick: 2 plus the autoHeal level.
    [[nodiscard]] int GetAutoHeal() const;

    // Maximum stomach: 100 plus 10 per maxStomach level.
    [[nodiscard]] int GetMaxStomach() const;
    // Seconds per point of hunger: 4, or 16 with savingStomach.
    [[nodiscard]] float GetStomachSpeed() const;
    // Fills the stomach; always plays the sound and shows the log line and yellow number.
    void GiveFood(int num, bool withFx);

    // Adds (or with a negative amount takes) coins within 0..MAXMoney.
    void giveCoin(int num);
    // Sets the coins within 0..MAXMoney.
    void setCoin(int num);
    // Spends coins; refuses with a message when there are not enough.
    bool useCoin(int num);
    // A coin touched on the field: doubled by manyMoney, or converted by the coinTo rings.
    void pickUpCoin(int num);

    // One weapon hit's attack, drawn from the base plus the equipment range.
    [[nodiscard]] int getAttackDamage();
    // One taken hit's resistance, drawn from the base plus the equipment range.
    [[nodiscard]] int getResistDamage();
    // Seconds between swings: the worn weapon's, or 0.2 bare-handed.
    [[nodiscard]] float GetAtkFrq() const;
    // Refreshes the status texts and bars; with withEqp the equipment totals first.
    void UpdateHeroStats(bool withEqp);

    // Death: log line, dead sprite, save on the restart floor, restart 3 s later.
    void heroIsDead();
    // A fresh level-1 hero at the entrance; coins, items and equipment stay.
    void InitHeroStatus();
    // Gives up the floor: a hit the hero cannot survive.
    void ForceReturn();
    // The floor to go back to after death; never below 1.
    void setRestartFloorNum(int num);
    // Kept for the settings panel; reviving is not a rule of the game.
    void reviveHero() {}

    // The hero's part of the legacy record; the game manager fills the rest.
    [[nodiscard]] otherSaveData getDataToSave() const;
    // Restores from a legacy record.
    void loadOtherData(const otherSaveData& osd);
    // Re-derives level and coins after the save store replaced dataHero.
    void RestorHeroData();
    // Unclamped setters; nothing in the game calls them.
    void setHp(int num) { dataHero.heroHp = num; }
    void setStomach(int num) { dataHero.heroStomach = num; }

    // Whether some worn ring has the ability.
    [[nodiscard]] bool HasAcc(AccType accType) const;
    // The summed ring level of the ability.
    [[nodiscard]] int GetAccLv(AccType accType) const;
    // Fills slot `index` from the ring, then rebuilds the table (defined with the items).
    void SetAccBenefit(const Item& item, int index);
    // Empties slot `index`, then rebuilds the table.
    void InitAccBenefit(int index);
    // Rebuilds the table from the three slots and sets the hero's size and speed.
    void ResetAccAbility();

  protected:
    void Start() override;

  private:
    void setExp(int num);
    void LvCheck(bool withLog);
    void restart();
};

}  // namespace delve
