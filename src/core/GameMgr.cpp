/*
 * Loads, keeps and saves the main scene's run: floor, crystals, hero and items, with the header
 * labels and the idle reward. Start runs loadData, which tries the save store first and the legacy
 * files second; both paths end in finishLoad, which pays the idle reward, shows what the load
 * repaired and hands over to OnLoad. saveData writes to the store in use and stamps endTime, from
 * which the next load works out the time away. A save to the new store reports back through
 * saveFinished, so gotoTitle, howToPlay and OnApplicationQuit wait for it.
 */
#include "core/GameMgr.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/bgmPlayer.hpp"
#include "app/soundPlayer.hpp"
#include "core/IdleReward.hpp"
#include "core/SaveBounds.hpp"
#include "core/StatsMgr.hpp"
#include "core/data/DBMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "engine/platform/FileIO.hpp"
#include "engine/rx/Streams.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/ui/Graphic.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/SaveMgrValues.hpp"
#include "save/Settings.hpp"
#include "ui/MsgPnlCtrl.hpp"
#include "ui/TextUtil.hpp"

namespace delve {
namespace {

// When the save held by `backup` was written, in the player's local time ("2025-01-02 13:45").
// The files' own time says it better than the folder's name, which records when it was replaced.
std::string SavedAtText(const SaveBackup& backup) {
    std::error_code ec;
    // This overload sets ec instead of throwing, so a file whose time cannot be read falls back to
    // retiredAt. The cast brings the file's time to WallTime's precision, giving both arms of the
    // choice one type.
    const auto written = std::filesystem::last_write_time(backup.folder / "ITEM_LIST.kvs", ec);
    const auto when = ec ? backup.retiredAt
                         : std::chrono::time_point_cast<engine::WallTime::duration>(
                               std::chrono::file_clock::to_sys(written));
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// How long a load notice stays, with its pop and its leave: the idle reward comes after it.
constexpr float kNoticeSeconds = 5.0f + 0.2f + 0.4f;

}  // namespace

void GameMgr::Init() {
    engine().time().targetFrameRate = 30;
    engine().platform().SetKeepAwake(true);
    // Starting at the present makes the first checkCurrentTime measure from here; a default time
    // could look like a long absence and be paid for.
    oldTime = engine().clock().nowUtc();
}

void GameMgr::Start() {
    // Loading comes before the clock is subscribed, because a tick may pay a reward worked out
    // from dataCommon.bestFloor, which the load puts in place.
    loadData();
    // The one-second clock watches for a suspension and pays for it.
    engine::rx::Interval(*this, 1.0f).Subscribe([this](std::int64_t) { checkCurrentTime(); });
}

void GameMgr::setFloor(int num) {
    dataCommon.crntFloor = num;
    checkBestFloor();
}

void GameMgr::addFloor(int num) {
    dataCommon.crntFloor += num;
    // The save runs before the best floor is raised, so a new record is stored one step behind:
    // going from 57 to 58 with a best of 57 stores floor 58 and best 57. Loading calls
    // checkBestFloor again, which makes the best 58.
    saveData();
    checkBestFloor();
}

void GameMgr::checkBestFloor() {
    dataCommon.bestFloor = std::max(dataCommon.bestFloor, dataCommon.crntFloor);
    // 1000 is kept as a number, while anything beyond it becomes 1001, a marker that
    // UpdateFloorText shows as a fixed text.
    if (dataCommon.bestFloor > 1000) dataCommon.bestFloor = 1001;
    UpdateFloorText();
}

int GameMgr::getStoreLv() const {
    // Counting from zero keeps a full hundred in its own level: floor 100 gives 99 / 100 + 1 = 1,
    // floor 101 gives 2 and floor 1000 gives 10. Deeper floors stay at 10.
    const int f = dataCommon.crntFloor - 1;
    return f >= 1000 ? 10 : f / 100 + 1;
}

void GameMgr::restartGame() {
    HeroMgr* hero = HeroMgr::Inst();
    // The floor is set before the store restocks, so getStoreLv already answers for the restart
    // floor. Without a hero the current floor stays as it is.
    if (hero != nullptr) dataCommon.crntFloor = hero->dataHero.restartFloor;
    checkBestFloor();
    if (StoreMgr* store = StoreMgr::Inst()) store->setStoreItem();
    if (hero != nullptr) hero->InitHeroStatus();
}

void GameMgr::setStone(int num) {
    stoneNum = std::clamp(num, 0, MAXStone);
    UpdateStoneNum();
}

void GameMgr::addStone(int num) {
    HeroMgr* hero = HeroMgr::Inst();
    // The sum is made in long long, since doubling a large int could overflow. With 999,999,990
    // held and 20 to add, the clamp gives 999,999,999, and the statistics count the 9 that fitted.
    long long amount = num;
    if (hero != nullptr && hero->HasAcc(AccType::manyCrystal)) amount *= 2;
    const int before = stoneNum;
    setStone(static_cast<int>(std::clamp<long long>(stoneNum + amount, 0, MAXStone)));
    if (StatsMgr* stats = StatsMgr::Inst(); stats != nullptr && stoneNum > before)
        stats->stonesEarned(stoneNum - before);
}

bool GameMgr::CnsmStone(int num, bool /*withAlart*/) {
    // Too few crystals leave the count, the label and the statistics untouched, so a caller must
    // look at the result before giving anything in return. The exact amount is enough: 10 held and
    // 10 asked leaves 0.
    if (stoneNum < num) return false;
    stoneNum -= num;
    UpdateStoneNum();
    if (StatsMgr* stats = StatsMgr::Inst()) stats->stonesSpent(num);
    return true;
}

void GameMgr::UpdateCoinNum() {
    HeroMgr* hero = HeroMgr::Inst();
    SetLabel(coinText, FormatN0(hero != nullptr ? hero->dataHero.heroCoin : 0));
}

void GameMgr::UpdateStoneNum() {
    SetLabel(stoneText, FormatN0(stoneNum));
}

void GameMgr::UpdateFloorText() {
    SetLabel(floorText,
             FormatText(getLang("UI_BasementFloor"),
                        "<size=120%>" + std::to_string(dataCommon.crntFloor) + "</size>"));
    if (dataCommon.bestFloor > 1000) {
        SetLabel(bestFloorText, getLang("UI_DeepestFloor"));
    } else {
        SetLabel(bestFloorText, FormatText(getLang("UI_BestFloor"), dataCommon.bestFloor));
    }
}

void GameMgr::showMessageBox(const std::string& msg) {
    if (MsgPnlCtrl* box = msgPnl.get()) box->setPnl(msg, 1.5f, 0.0f);
}

void GameMgr::showAfgMessageBox(const std::string& msg) {
    if (MsgPnlCtrl* box = msgPnl.get()) box->setPnl(msg, 5.0f, 0.0f);
}

void GameMgr::showIabMessageBox(const std::string& msg) {
    if (MsgPnlCtrl* box = msgPnl.get()) box->setPnl(msg, 5.0f, 0.0f);
}

void GameMgr::gotoTitle() {
    saveData();
    // saveData can return with its commit still pending; waiting lets the outcome reach this
    // object before the scene is replaced.
    waitForSave();
    engine().scenes().LoadScene("title");
}

void GameMgr::howToPlay() {
    // The tutorial's way back builds a fresh game from the save, so it must hold the run.
    saveData();
    waitForSave();
    engine().scenes().LoadSceneAsync("howto");
}

void GameMgr::changeGameSpeed(float spd) {
    engine().time().timeScale = spd;
}

void GameMgr::loadData() {
    notice_ = {};
    if (const auto& prefsAside = engine().prefs().setAside())
        notice_.setAside.push_back(prefsAside->filename().string());
    SaveMgr* save = SaveMgr::Inst();
    if (save != nullptr && save->useNewSaveSystem) {
        // The argument carries a new game's values, INIT_STONE_NUM crystals among them, as
        // defaults for what is not stored.
        GameLoad load = save->loadGame(StoredGame{{}, INIT_STONE_NUM, DataHero{}, DataCommon{}});
        if (load.source == GameSource::backup && load.backup) {
            notice_.restoredFrom = SavedAtText(*load.backup);
        }
        for (const DamagedSave& damage : load.setAside) {
            // A restore says it all; otherwise the player learns where the damaged file went.
            if (load.source != GameSource::backup && !damage.movedTo.empty())
                notice_.setAside.push_back(damage.movedTo.filename().string());
        }
        if (load.source == GameSource::partial) notice_.repaired = true;
        // Even a partial load counts as a stored game and returns before the legacy files are
        // touched. They are read when the store finds nothing, is switched off or has no SaveMgr.
        if (load.source != GameSource::none) {
            useStoredGame(*save, std::move(load.game));
            finishLoad(true);
            return;
        }
    }
    loadFromLegacyFiles();
}

void GameMgr::useStoredGame(SaveMgr& save, StoredGame game) {
    const std::size_t statusRows =
        DBMgr::Inst() != nullptr ? DBMgr::Inst()->statusDB.param.size() : 0;
    // The highest status index is one less than the row count; the cast comes before the
    // subtraction, so an empty or absent table gives -1 without unsigned wrap. Clamping must
    // precede the lines below, which spread the values to the other managers.
    warnClamped(ClampStoredGame(game, static_cast<int>(statusRows) - 1));
    // SaveMgr receives the list before ItemMgr is told to restore. game.items is moved from here,
    // so nothing later may read it.
    save.useItemList(std::move(game.items));
    if (ItemMgr* items = ItemMgr::Inst()) items->restoreItemList();
    stoneNum = game.stone;
    setStone(stoneNum);
    if (HeroMgr* hero = HeroMgr::Inst()) {
        hero->dataHero = game.hero;
        hero->RestorHeroData();
    }
    dataCommon = game.common;
    // Needs the whole record in place: it lifts a stored best floor that lags behind the stored
    // current floor and refreshes both labels.
    checkBestFloor();
    if (bgmPlayer* bgm = bgmPlayer::instance.get()) bgm->setBgmFlag(dataCommon.bgmFlg);
    if (soundPlayer* sound = soundPlayer::instance.get()) sound->setSoundFlg(dataCommon.soundFlg);
}

void GameMgr::warnClamped(const std::vector<std::string>& notes) {
    for (const std::string& note : notes)
        engine().log().Warning("[GameMgr] " + note);
    if (!notes.empty()) notice_.repaired = true;
}

std::string GameMgr::LoadNotice::text() const {
    // One notice at most, so it fits the message box: a restore says it all.
    const auto names = [](const std::vector<std::string>& files) {
        std::string joined;
        for (const std::string& f : files)
            joined += (joined.empty() ? "" : ", ") + f;
        return joined;
    };
    // The order of these tests is the priority: a restored backup hides the other findings, then
    // come unreadable legacy files, damaged save files and repaired values. Several file names are
    // joined with commas into one message.
    if (restoredFrom) return FormatText(getLang("UI_SaveRestored"), *restoredFrom);
    if (!legacySetAside.empty())
        return FormatText(getLang("UI_OldSaveUnreadable"), names(legacySetAside));
    if (!setAside.empty()) return FormatText(getLang("UI_SaveDamaged"), names(setAside));
    if (repaired) return getLang("UI_SaveRepaired");
    return {};
}

void GameMgr::finishLoad(bool hasSaveData) {
    // Before the idle reward, so what it pays is counted.
    if (StatsMgr* stats = StatsMgr::Inst()) stats->load(dataCommon.crntFloor);
    const std::string notice = notice_.text();
    notice_ = {};
    // A new game has no absence to pay for, so it skips the idle check. The reward is credited
    // here in either case; a notice delays its message, not the payment.
    const std::string reward = hasSaveData ? payIdleReward(checkIdleTime()) : std::string();
    // With both to show, the reward's box waits kNoticeSeconds, 5.0 + 0.2 + 0.4 = 5.6 seconds. It
    // waits in real time, so the speed button's time scale does not shift it.
    if (!notice.empty()) {
        showAfgMessageBox(notice);
        // The reward follows once the notice has gone, each in a box of its own.
        if (!reward.empty())
            engine::DelayedCall(
                *this, kNoticeSeconds, [this, reward] { showAfgMessageBox(reward); },
                /*realTime=*/true);
    } else if (!reward.empty()) {
        showAfgMessageBox(reward);
    }
    OnLoad(hasSaveData);
}

LegacySaveFiles GameMgr::legacyFiles() {
    const auto dataDir = engine().platform().dataDir();
    auto cipher = LegacyCipher::create(settings.legacyCipherKey);
    // Loading and saving both come through here, so an unusable configured key leads to the
    // default key on both sides, and files written that way can be read back.
    if (!cipher.ok()) {
        engine().log().Error("[GameMgr] " + cipher.error().message + "; using the default key");
        cipher = LegacyCipher::create(LegacyCipher::defaultKey);
    }
    WritePolicy policy;
    if (const SaveMgr* save = SaveMgr::Inst()) policy.sync = save->syncSaves;
    return LegacySaveFiles(dataDir, cipher.value(), std::move(policy));
}

void GameMgr::setAsideLegacyFile(const std::filesystem::path& path, const SaveError& error) {
    // A file that cannot be read (damaged, or written under another key) must outlive the
    // new game's first save, so it is moved out of the way rather than overwritten.
    std::string problem;
    const auto moved = engine::QuarantineFile(path, &problem);
    // If the move fails the file stays where it is and the log alone records it. The notice lists
    // just the files that moved, under their new names.
    if (!moved) {
        engine().log().Error("[GameMgr] " + error.message +
                             "; could not move it aside: " + problem);
        return;
    }
    engine().log().Warning("[GameMgr] " + error.message + "; kept it as " + moved->string());
    notice_.legacySetAside.push_back(moved->filename().string());
}

void GameMgr::loadFromLegacyFiles() {
    engine::Log& log = engine().log();
    const LegacySaveFiles files = legacyFiles();

    bool itemsRead = false;
    auto items = files.loadItemData();
    // The two legacy files are read independently, so one can fail without losing the other. A
    // missing file is normal for a new player and is just logged; any other error moves the file
    // aside.
    if (items.ok()) {
        isd = std::move(items).value();
        warnClamped(ClampLegacyItems(isd));
        if (ItemMgr* inventory = ItemMgr::Inst()) inventory->loadItemData(isd);
        itemsRead = true;
    } else if (items.error().kind == SaveErrorKind::missingFile) {
        log.Info("[GameMgr] No Item Data.");
    } else {
        log.Warning("[GameMgr] No Item Data.");
        setAsideLegacyFile(files.itemPath(), items.error());
    }

    bool otherRead = false;
    auto other = files.loadOtherData();
    if (other.ok()) {
        osd = std::move(other).value();
        // Bounds are applied before any value is copied out, so the managers below receive clamped
        // values.
        warnClamped(ClampLegacyOther(osd));
        dataCommon.bestFloor = osd.bestFloor;
        dataCommon.bgmFlg = osd.bgmFlg;
        if (bgmPlayer* bgm = bgmPlayer::instance.get()) bgm->setBgmFlag(osd.bgmFlg);
        dataCommon.soundFlg = osd.soundFlg;
        if (soundPlayer* sound = soundPlayer::instance.get()) sound->setSoundFlg(osd.soundFlg);
        dataCommon.crntFloor = osd.currentFloor;
        checkBestFloor();
        setStone(osd.heroStone);
        reviewFlg = osd.reviewFlg;
        if (HeroMgr* hero = HeroMgr::Inst()) hero->loadOtherData(osd);
        otherRead = true;
    } else if (other.error().kind == SaveErrorKind::missingFile) {
        log.Info("[GameMgr] No Other Data.");
    } else {
        log.Warning("[GameMgr] No Other Data.");
        log.Warning("otherSaveData load exception:" + other.error().message);
        setAsideLegacyFile(files.otherPath(), other.error());
    }

    // One readable file is enough to count as a saved game, which keeps OnLoad from resetting
    // everything to a new one.
    finishLoad(itemsRead || otherRead);
    log.Info("[gameManager] loadData end");
}

void GameMgr::OnLoad(bool hasSaveData) {
    // OnApplicationQuit saves only when this is set, so quitting before the load has finished
    // cannot overwrite the stored game with default values.
    loaded_ = true;
    HeroMgr* hero = HeroMgr::Inst();
    if (hero != nullptr && hero->hero) hero->hero->InitHeroController();
    if (!hasSaveData) {
        // A new game starts with music and sound on and records it, so the first save does
        // not store both switches off.
        if (bgmPlayer* bgm = bgmPlayer::instance.get()) bgm->setBgmFlag(true);
        if (soundPlayer* sound = soundPlayer::instance.get()) sound->setSoundFlg(true);
        if (hero != nullptr) hero->InitHeroStatus();
        stoneNum = INIT_STONE_NUM;
        setStone(stoneNum);
        restartGame();
    }
    if (StoreMgr* store = StoreMgr::Inst()) store->setStoreItem();
    // Enemies come last, when the hero, the floor and the store have been set up for either kind
    // of start.
    if (BattleMgr* battle = BattleMgr::Inst()) battle->spawnEnemies(engine().random().Range(1, 10));
}

void GameMgr::saveData() {
    SaveMgr* save = SaveMgr::Inst();
    HeroMgr* hero = HeroMgr::Inst();
    const bool store = save == nullptr || save->useNewSaveSystem;
    std::optional<SaveError> failure;
    if (store && save != nullptr) {
        // The four keys are one save: all of them reach the disk or none does.
        save->beginSave();
        save->saveData("DATA_STONE", stoneNum);
        save->saveItemList(true);
        if (hero != nullptr) save->saveData("DATA_HERO", hero->dataHero);
        save->saveData("DATA_COMMON", dataCommon);
        if (const StatsMgr* stats = StatsMgr::Inst())
            save->saveData(StatsMgr::SaveKey, stats->data);
        // The end time goes to the disk with the save it marks, put in place right after it,
        // and into the live preferences only once that save is there.
        engine::Preferences prefs = engine().prefs();
        // One text serves both the file beside the save and the callback, so disk and live
        // preferences agree on the time. prefs is a copy, so setting it leaves the live endTime
        // alone until saveFinished.
        const std::string endTime = EncodeEndTime(engine().clock().nowUtc());
        prefs.SetString("endTime", endTime);
        save->saveBeside(prefs.file(), prefs.FileText());
        // The callback holds a Ref and tests it instead of capturing a bare this, so an outcome
        // that arrives after this object is gone is dropped.
        save->commitSave([game = engine::Ref<GameMgr>(this), endTime](const SaveStatus& saved) {
            if (GameMgr* self = game.get()) self->saveFinished(saved, endTime);
        });
        // Failure and end time are handled in saveFinished on this path; the code below reports at
        // once.
        return;
    } else if (!store) {
        const LegacySaveFiles files = legacyFiles();
        if (ItemMgr* items = ItemMgr::Inst()) isd = items->getDataToSave();
        if (hero != nullptr) osd = hero->getDataToSave();
        osd.currentFloor = std::clamp(dataCommon.crntFloor, 0, 999);
        osd.bestFloor = dataCommon.bestFloor;
        osd.bgmFlg = dataCommon.bgmFlg;
        osd.soundFlg = dataCommon.soundFlg;
        osd.heroStone = stoneNum;
        osd.reviewFlg = reviewFlg;
        // The second file is written even if the first failed. A later error replaces an earlier
        // one, so the player gets a single message.
        if (SaveStatus saved = files.saveItemData(isd); !saved.ok()) failure = saved.error();
        if (SaveStatus saved = files.saveOtherData(osd); !saved.ok()) failure = saved.error();
    }
    // The end time marks the last save that reached the disk; a failed one leaves it.
    if (!failure && !writeEndTime()) failure = SaveError{SaveErrorKind::ioError, "prefs.json"};
    if (failure) tellSaveFailed(*failure);
    if (!store) engine().log().Info("[gameManager] saveData end");
}

void GameMgr::saveFinished(const SaveStatus& saved, const std::string& endTime) {
    // On failure the live endTime keeps the time of the earlier save, so the idle time is still
    // counted from a save that exists.
    if (!saved.ok()) {
        tellSaveFailed(saved.error());
        return;
    }
    engine().prefs().SetString("endTime", endTime);
}

void GameMgr::tellSaveFailed(const SaveError& error) {
    engine().log().Error("[GameMgr] Could not save: " + error.message);
    showAfgMessageBox(FormatText(getLang("UI_SaveFailed"), engine().platform().dataDir().string()));
}

bool GameMgr::writeEndTime() {
    engine::Preferences& prefs = engine().prefs();
    // The preferences follow the same sync setting as the save files, since the time written here
    // belongs to them.
    if (const SaveMgr* save = SaveMgr::Inst()) prefs.setSync(save->syncSaves);
    prefs.SetString("endTime", EncodeEndTime(engine().clock().nowUtc()));
    return prefs.Save();
}

int GameMgr::checkIdleTime() {
    const auto now = engine().clock().nowUtc();
    // Starting from now makes a missing endTime count as zero seconds away. An unreadable one is
    // reset to now below, because decoding may have changed end, and its logged text is cut to 40
    // characters.
    engine::WallTime end = now;
    const std::string stored = engine().prefs().GetString("endTime");
    if (!stored.empty() && !DecodeEndTime(stored, end)) {
        engine().log().Warning("[GameMgr] endTime \"" + stored.substr(0, 40) +
                               "\" is not a time; no idle reward");
        end = now;
    }
    return ClampedIdleSeconds(end, now);
}

void GameMgr::checkCurrentTime() {
    const auto now = engine().clock().nowUtc();
    const int elapsed = ClampedIdleSeconds(oldTime, now);
    // Moving oldTime on before paying counts each gap once. Ordinary ticks measure about one
    // second, far below MIN_IDLETIME, but the first tick after ten minutes of suspension measures
    // about 600.
    oldTime = now;
    GetIdleReward(elapsed);
}

void GameMgr::GetIdleReward(int idleTime) {
    const std::string message = payIdleReward(idleTime);
    if (!message.empty()) showAfgMessageBox(message);
}

std::string GameMgr::payIdleReward(int idleTime) {
    const IdleRewardAmount reward = ComputeIdleReward(idleTime, dataCommon.bestFloor, MIN_IDLETIME);
    // Coins decide whether anything is paid: at zero coins the stones are skipped too, and the
    // empty text tells callers to show no box.
    if (reward.coins == 0) return {};
    if (HeroMgr* hero = HeroMgr::Inst()) hero->giveCoin(reward.coins);
    std::string message = getLang("UI_IdleReward") + " <sprite=12>" + std::to_string(reward.coins);
    if (reward.stones > 0) {
        addStone(reward.stones);
        message += " <sprite=13>" + std::to_string(reward.stones);
    }
    return message;
}

void GameMgr::OnApplicationQuit() {
    if (loaded_) saveData();
    // The game ends only once its last save is on the disk.
    waitForSave();
}

void GameMgr::waitForSave() {
    // Without a SaveMgr there is no pending commit to wait for; the legacy path writes before
    // saveData returns.
    if (SaveMgr* save = SaveMgr::Inst()) save->waitForSaves();
}

}  // namespace delve
