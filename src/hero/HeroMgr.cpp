/*
 * Keeps the hero's level, health, stomach, experience and coins, and turns hits, food, pickups and
 * worn rings into new values. Changes are mostly computed in 64 bits and clamped before they are
 * stored, and those to health, stomach and experience end in UpdateHeroStats, which redraws the
 * labels and bars. Experience passes through LvCheck, which takes the level and the base attack
 * and defence from the status table. EqpMgr supplies the gear's totals, and its ring abilities
 * alter limits and gains through HasAcc and GetAccLv. Death records its facts, saves the game and
 * starts the restart after a delay.
 */
#include "hero/HeroMgr.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "core/data/DBMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/DungeonRules.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/heroController.hpp"
#include "hero/heroHpBar.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/DeathNotice.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

constexpr float kRestartDelay = 3.0f;

// Returns a reference, so the static empty vector stands in when there is no database. Callers
// take an empty table to mean that no levels are known.
const std::vector<statusDatabase::Param>& StatusRows() {
    static const std::vector<statusDatabase::Param> none;
    DBMgr* db = DBMgr::Inst();
    return db != nullptr ? db->statusDB.param : none;
}

// The status row of level `lv`, or a zero row when the table does not reach it.
statusDatabase::Param StatusRow(int lv) {
    // Only an empty table gives the zero row. Otherwise the level is clamped into the table: with
    // 50 rows, level 60 reads row 49 and level -1 reads row 0.
    const auto& rows = StatusRows();
    if (rows.empty()) return {};
    const auto i =
        static_cast<std::size_t>(std::clamp<int>(lv, 0, static_cast<int>(rows.size()) - 1));
    return rows[i];
}

// Written out rather than formatted: every hit and every heal shows it anew.
std::string BarText(int current, int max) {
    return std::to_string(current) + " <size=80%><#888>/ " + std::to_string(max);
}

}  // namespace

void HeroMgr::Start() {
    SetLabel(hpLabel, getLang("UI_Hp"));
    SetLabel(stomachLabel, getLang("UI_Stomach"));
    SetLabel(atkLabel, getLang("UI_Atk"));
    SetLabel(defLabel, getLang("UI_Def"));
}

void HeroMgr::AddExp(int num) {
    // Doubled in 64 bits, so a large gain cannot overflow before the sum is clamped to MAXExp.
    std::int64_t gain = num;
    if (HasAcc(AccType::manyExp)) gain *= 2;
    dataHero.heroExp =
        static_cast<int>(std::clamp<std::int64_t>(dataHero.heroExp + gain, 0, MAXExp));
    LvCheck(true);
}

// Sets the total outright, with no doubling by a ring and no level-up line in the log, as
// restoring saved data needs.
void HeroMgr::setExp(int num) {
    dataHero.heroExp = num;
    LvCheck(false);
}

// A row's exp is the total at which the hero leaves that level. With exp values 0, 10, 30 and 60,
// a hero at level 1 with 35 passes 10 and 30 and stops at level 3. Reaching the last row's value
// goes straight to the last level.
void HeroMgr::LvCheck(bool withLog) {
    const auto& rows = StatusRows();
    const int oldLv = dataHero.heroLv;
    if (!rows.empty()) {
        const int count = static_cast<int>(rows.size());
        const int last = count - 1;
        if (dataHero.heroExp >= rows[static_cast<std::size_t>(last)].exp) {
            dataHero.heroLv = last;
        } else {
            // The climb starts from the present level, so a smaller experience total does not
            // lower it here. The bound at 0 keeps a negative level from indexing before the table.
            int lv = std::max(dataHero.heroLv, 0);
            while (lv < count && dataHero.heroExp >= rows[static_cast<std::size_t>(lv)].exp)
                ++lv;
            dataHero.heroLv = lv;
        }
    }
    // Must follow the level change, because both maxima depend on it. Health and stomach are only
    // cut down to the limit; a level-up does not refill them.
    dataHero.heroHp = std::min(dataHero.heroHp, GetMaxHp());
    dataHero.heroStomach = std::min(dataHero.heroStomach, GetMaxStomach());
    const statusDatabase::Param row = StatusRow(dataHero.heroLv);
    heroAtk = row.atk;
    heroDef = row.def;
    // Several levels gained at once give a single line that names the final level.
    if (withLog && dataHero.heroLv > oldLv) {
        if (BattleMgr* battle = BattleMgr::Inst()) {
            battle->setLogText(FormatText(getLang("UI_LvUp"), dataHero.heroLv));
        }
    }
    UpdateHeroStats(false);
}

int HeroMgr::GetMaxHp() const {
    int hp = StatusRow(dataHero.heroLv).hp;
    // Each level of the ability adds 10: a base of 50 with a summed ring level of 3 gives 80.
    if (HasAcc(AccType::maxHp))
        hp = SaturateInt(std::int64_t{hp} + 10LL * GetAccLv(AccType::maxHp));
    return hp;
}

// The log and the popup show the amount offered, not the amount gained. A heal of 20 at 95 of 100
// shows 20 and leaves 100.
void HeroMgr::HealHp(int num, bool withFx) {
    dataHero.heroHp = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{dataHero.heroHp} + num, 0, GetMaxHp()));
    if (withFx) {
        PlaySound(SoundType::heal);
        if (BattleMgr* battle = BattleMgr::Inst()) {
            battle->setLogText(FormatText(getLang("UI_HpHealed"), num));
            if (hero) battle->createDmgNum(hero->PopupPos(), "<#0f0>" + std::to_string(num), true);
        }
    }
    UpdateHeroStats(false);
}

void HeroMgr::TakeDmg(int num) {
    dataHero.heroHp = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{dataHero.heroHp} - num, 0, GetMaxHp()));
    // A hit for exactly the remaining health kills. The redraw comes afterwards, so the bar shows
    // the emptied health.
    if (dataHero.heroHp <= 0) heroIsDead();
    UpdateHeroStats(false);
}

int HeroMgr::GetAutoHeal() const {
    // The ring's level comes on top of the base of 2, so level 3 gives 5.
    return HasAcc(AccType::autoHeal) ? SaturateInt(2LL + GetAccLv(AccType::autoHeal)) : 2;
}

int HeroMgr::GetMaxStomach() const {
    if (!HasAcc(AccType::maxStomach)) return 100;
    return SaturateInt(100LL + 10LL * GetAccLv(AccType::maxStomach));
}

float HeroMgr::GetStomachSpeed() const {
    // Having the ring is enough; its level is not read.
    return HasAcc(AccType::savingStomach) ? 16.0f : 4.0f;
}

void HeroMgr::GiveFood(int num, bool /*withFx*/) {
    dataHero.heroStomach = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{dataHero.heroStomach} + num, 0, GetMaxStomach()));
    PlaySound(SoundType::food);
    if (BattleMgr* battle = BattleMgr::Inst()) {
        battle->setLogText(FormatText(getLang("UI_StomachFilled"), num));
        if (hero) battle->createDmgNum(hero->PopupPos(), "<#ff0>" + std::to_string(num), true);
    }
    UpdateHeroStats(false);
}

void HeroMgr::giveCoin(int num) {
    const int before = dataHero.heroCoin;
    dataHero.heroCoin = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{dataHero.heroCoin} + num, 0, GameMgr::MAXMoney));
    // Counts only what entered the purse: 20 coins given 5 below the cap add 5 to the statistics.
    // A negative `num` lowers the purse, down to 0 at most, and is not counted as earned.
    if (StatsMgr* stats = StatsMgr::Inst(); stats != nullptr && dataHero.heroCoin > before)
        stats->coinsEarned(dataHero.heroCoin - before);
    if (GameMgr* game = GameMgr::Inst()) game->UpdateCoinNum();
}

// Leaves the statistics alone, so coins restored from a save do not count as earned.
void HeroMgr::setCoin(int num) {
    dataHero.heroCoin = std::clamp(num, 0, GameMgr::MAXMoney);
    if (GameMgr* game = GameMgr::Inst()) game->UpdateCoinNum();
}

// All or nothing: when the purse is short, nothing is taken and the player is told. Spending the
// exact amount held succeeds and leaves 0.
bool HeroMgr::useCoin(int num) {
    const std::int64_t left = std::int64_t{dataHero.heroCoin} - num;
    GameMgr* game = GameMgr::Inst();
    if (left < 0) {
        if (game != nullptr) game->showMessageBox(getLang("UI_NotEnoughMoney"));
        return false;
    }
    dataHero.heroCoin = static_cast<int>(std::min<std::int64_t>(left, GameMgr::MAXMoney));
    if (game != nullptr) game->UpdateCoinNum();
    if (StatsMgr* stats = StatsMgr::Inst()) stats->coinsSpent(num);
    return true;
}

// A converting ring keeps the coins out of the purse, and several such rings each get the full
// amount rather than a share. The manyMoney doubling comes first and AddExp may double again: 30
// coins with manyMoney, coinToExp and manyExp become 60 and then 120 experience.
void HeroMgr::pickUpCoin(int num) {
    if (HasAcc(AccType::manyMoney)) num = SaturateInt(std::int64_t{num} * 2);
    const bool toFood = HasAcc(AccType::coinToFood);
    const bool toHp = HasAcc(AccType::coinToHp);
    const bool toExp = HasAcc(AccType::coinToExp);
    if (!toFood && !toHp && !toExp) {
        giveCoin(num);
        return;
    }
    if (toFood) GiveFood(num, false);
    if (toHp) HealHp(num, true);
    if (toExp) AddExp(num);
}

// Rolls afresh on each call, so one blow should ask once and keep the answer. A base of 10 with
// gear adding 3 to 7 passes 13 and 17 as the bounds; without an EqpMgr both bounds are the base.
int HeroMgr::getAttackDamage() {
    int low = 0;
    int high = 0;
    if (EqpMgr* eqp = EqpMgr::Inst()) {
        low = eqp->TOTAL_ATK_MIN;
        high = eqp->TOTAL_ATK_MAX;
    }
    return engine().random().Range(SaturateInt(std::int64_t{heroAtk} + low),
                                   SaturateInt(std::int64_t{heroAtk} + high));
}

int HeroMgr::getResistDamage() {
    int low = 0;
    int high = 0;
    if (EqpMgr* eqp = EqpMgr::Inst()) {
        low = eqp->TOTAL_DEF_MIN;
        high = eqp->TOTAL_DEF_MAX;
    }
    return engine().random().Range(SaturateInt(std::int64_t{heroDef} + low),
                                   SaturateInt(std::int64_t{heroDef} + high));
}

float HeroMgr::GetAtkFrq() const {
    EqpMgr* eqp = EqpMgr::Inst();
    // Id 0 marks the empty item that fills a bare weapon slot, so unarmed attacks use the fixed
    // value below.
    if (eqp != nullptr && eqp->weapon && eqp->weapon->Id != 0) return eqp->weapon->AtkFrq;
    return 0.2f;
}

// Pass true after any change of gear. With false the labels use the totals from the last summing,
// which is enough when only health, coins or experience moved.
void HeroMgr::UpdateHeroStats(bool withEqp) {
    int atkMax = 0;
    int defMax = 0;
    if (EqpMgr* eqp = EqpMgr::Inst()) {
        if (withEqp) {
            // Has to run before the totals and the ring abilities are read, since it recomputes
            // both; the stomach colour and the maxima below depend on them.
            eqp->UpdateEqpStats();
            SetLabelColor(stomachText, HasAcc(AccType::savingStomach)
                                           ? engine::Color{0.0f, 1.0f, 1.0f, 1.0f}
                                           : engine::Color::white());
        }
        atkMax = eqp->TOTAL_ATK_MAX;
        defMax = eqp->TOTAL_DEF_MAX;
    }
    // The attack and defence labels show the upper end of the range that the damage rolls use.
    SetLabel(atkText, std::to_string(SaturateInt(std::int64_t{heroAtk} + atkMax)));
    SetLabel(defText, std::to_string(SaturateInt(std::int64_t{heroDef} + defMax)));
    SetLabel(lvText, std::to_string(dataHero.heroLv));
    const int maxHp = GetMaxHp();
    SetLabel(hpText, BarText(dataHero.heroHp, maxHp));
    if (hpBar) hpBar->setStatus(maxHp, dataHero.heroHp);
    SetLabel(expText, dataHero.heroLv < 1000 ? std::to_string(dataHero.heroExp) : "<#A93B3B>Max");
    const int maxStomach = GetMaxStomach();
    SetLabel(stomachText, BarText(dataHero.heroStomach, maxStomach));
    if (stomachBar) stomachBar->setStatus(maxStomach, dataHero.heroStomach);
}

void HeroMgr::heroIsDead() {
    if (BattleMgr* battle = BattleMgr::Inst()) battle->setLogText(getLang("UI_HeroDied"));
    DeathFacts facts;
    if (heroController* body = hero.get()) {
        body->isAlive = false;
        body->ChangeSprite(false);
        facts.cause = body->hurtBy;
    }
    // A death without a known cause keeps the one recorded earlier.
    if (!facts.cause.empty()) dataHero.causeOfDeath = facts.cause;
    if (journal) ++journal->deaths;
    if (StatsMgr* stats = StatsMgr::Inst()) stats->died(facts.cause);
    GameMgr* game = GameMgr::Inst();
    if (DeathNotice* notice = deathNotice.get()) {
        // The facts are gathered before setFloorNum below moves the game to the restart floor, so
        // the notice tells of the floor where the hero fell. Without a GameMgr it falls back to
        // floor 1 and no stones.
        facts.floor = game != nullptr ? game->dataCommon.crntFloor : 1;
        facts.level = dataHero.heroLv;
        facts.coins = dataHero.heroCoin;
        facts.stones = game != nullptr ? game->stoneNum : 0;
        facts.restartFloor = dataHero.restartFloor;
        notice->Show(DeathNoticeText(facts));
    }
    if (game != nullptr) {
        // The best floor is checked before the floor number is replaced, and saving comes last so
        // that it follows both changes.
        game->checkBestFloor();
        game->setFloorNum(dataHero.restartFloor);
        game->saveData();
    }
    // On game time: the wait follows the speed button.
    engine::DelayedCall(*this, kRestartDelay, [this] { restart(); });
}

void HeroMgr::restart() {
    if (BattleMgr* battle = BattleMgr::Inst()) battle->fadeOutIn(false);
}

// Begins a new run at level 1. Coins and the restart floor are left as they are, so they carry
// over from the run before.
void HeroMgr::InitHeroStatus() {
    const statusDatabase::Param first = StatusRow(1);
    heroAtk = first.atk;
    heroDef = first.def;
    heroController* body = hero.get();
    if (body != nullptr) {
        body->stomachTimer = 0.0f;
        body->stopTimer = 0.0f;
        body->hurtBy.clear();
    }
    // The level is set before health is filled, because GetMaxHp reads the row of the current
    // level. Worn rings still raise both maxima.
    dataHero.heroLv = 1;
    dataHero.heroExp = 0;
    dataHero.heroHp = GetMaxHp();
    dataHero.heroStomach = GetMaxStomach();
    if (body != nullptr) {
        body->isAlive = true;
        body->ChangeSprite(true);
        body->transform().setLocalPosition(engine::Vec3(-2.8f, 0.0f, -1.0f));
    }
    UpdateHeroStats(false);
}

void HeroMgr::ForceReturn() {
    heroController* body = hero.get();
    // A hero already dead or absent is left alone, so giving up during the restart delay does not
    // deal another blow.
    if (body == nullptr || !body->isAlive) return;
    // Set before the blow, because heroIsDead takes the cause of death from `hurtBy`.
    body->hurtBy = "gaveUp";
    body->TakeDmg(0, 99998);
}

void HeroMgr::setRestartFloorNum(int num) {
    // Floors count from 1, so 0 and negative numbers become 1.
    dataHero.restartFloor = num < 2 ? 1 : num;
}

// Base attack and defence are not stored, since LvCheck takes them from the status table again on
// loading.
otherSaveData HeroMgr::getDataToSave() const {
    otherSaveData osd;
    osd.heroLv = dataHero.heroLv;
    osd.heroHp = dataHero.heroHp;
    osd.heroCoin = dataHero.heroCoin;
    osd.heroExp = dataHero.heroExp;
    osd.heroStomach = dataHero.heroStomach;
    osd.restartFloor = dataHero.restartFloor;
    osd.causeOfDeath = "none";
    return osd;
}

void HeroMgr::loadOtherData(const otherSaveData& osd) {
    // Derives the level from the experience; the saved heroLv is not read. Health and stomach are
    // assigned afterwards, so the trimming in LvCheck does not touch the loaded values.
    setExp(osd.heroExp);
    dataHero.heroHp = osd.heroHp;
    setCoin(osd.heroCoin);
    dataHero.heroStomach = osd.heroStomach;
    dataHero.restartFloor = osd.restartFloor < 2 ? 1 : osd.restartFloor;
    if (restartFloorSlider) restartFloorSlider(osd.restartFloor);
    UpdateHeroStats(false);
}

// Passes the values already in `dataHero` through their setters again, so that level, base
// numbers, limits and labels agree with them. Unlike in loadOtherData, health and stomach are in
// place beforehand, so LvCheck trims them to the current maxima.
void HeroMgr::RestorHeroData() {
    setExp(dataHero.heroExp);
    setCoin(dataHero.heroCoin);
    if (dataHero.restartFloor < 2) dataHero.restartFloor = 1;
    if (restartFloorSlider) restartFloorSlider(dataHero.restartFloor);
    UpdateHeroStats(false);
}

}  // namespace delve
