#include "core/GameMgr.hpp"

#include <algorithm>

#include "app/bgmPlayer.hpp"
#include "app/soundPlayer.hpp"
#include "core/IdleReward.hpp"
#include "dungeon/BattleMgr.hpp"
#include "engine/rx/Streams.hpp"
#include "engine/ui/Graphic.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/SaveMgr.hpp"
#include "save/Settings.hpp"
#include "ui/MsgPnlCtrl.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void GameMgr::Init() {
    engine().time().targetFrameRate = 30;
    engine().platform().SetKeepAwake(true);
    oldTime = engine().clock().nowUtc();
}

void GameMgr::Start() {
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
    saveData();
    checkBestFloor();
}

void GameMgr::checkBestFloor() {
    dataCommon.bestFloor = std::max(dataCommon.bestFloor, dataCommon.crntFloor);
    if (dataCommon.bestFloor > 1000) dataCommon.bestFloor = 1001;
    UpdateFloorText();
}

int GameMgr::getStoreLv() const {
    const int f = dataCommon.crntFloor - 1;
    return f >= 1000 ? 10 : f / 100 + 1;
}

void GameMgr::restartGame() {
    HeroMgr* hero = HeroMgr::Inst();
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
    long long amount = num;
    if (hero != nullptr && hero->HasAcc(AccType::manyCrystal)) amount *= 2;
    setStone(static_cast<int>(std::clamp<long long>(stoneNum + amount, 0, MAXStone)));
}

bool GameMgr::CnsmStone(int num, bool /*withAlart*/) {
    if (stoneNum < num) return false;
    stoneNum -= num;
    UpdateStoneNum();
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
    engine().scenes().LoadScene("title");
}

void GameMgr::howToPlay() {
    // The tutorial's way back builds a fresh game from the save, so it must hold the run.
    saveData();
    engine().scenes().LoadSceneAsync("howto");
}

void GameMgr::changeGameSpeed(float spd) {
    engine().time().timeScale = spd;
}

void GameMgr::loadData() {
    SaveMgr* save = SaveMgr::Inst();
    if (save != nullptr && save->useNewSaveSystem && save->hasFile("ITEM_LIST")) {
        save->loadItemList();
        if (ItemMgr* items = ItemMgr::Inst()) items->restoreItemList();
        stoneNum = save->loadData("DATA_STONE", INIT_STONE_NUM);
        setStone(stoneNum);
        if (HeroMgr* hero = HeroMgr::Inst()) {
            hero->dataHero = save->loadData("DATA_HERO", DataHero{});
            hero->RestorHeroData();
        }
        dataCommon = save->loadData("DATA_COMMON", DataCommon{});
        checkBestFloor();
        if (bgmPlayer* bgm = bgmPlayer::instance.get()) bgm->setBgmFlag(dataCommon.bgmFlg);
        if (soundPlayer* sound = soundPlayer::instance.get()) {
            sound->setSoundFlg(dataCommon.soundFlg);
        }
        GetIdleReward(checkIdleTime());
        OnLoad(true);
        return;
    }
    loadFromLegacyFiles();
}

LegacySaveFiles GameMgr::legacyFiles() {
    const auto dataDir = engine().platform().dataDir();
    auto cipher = LegacyCipher::create(settings.legacyCipherKey);
    if (!cipher.ok()) {
        engine().log().Error("[GameMgr] " + cipher.error().message + "; using the default key");
        cipher = LegacyCipher::create(LegacyCipher::defaultKey);
    }
    return LegacySaveFiles(dataDir, cipher.value());
}

void GameMgr::loadFromLegacyFiles() {
    engine::Log& log = engine().log();
    const LegacySaveFiles files = legacyFiles();

    bool itemsRead = false;
    auto items = files.loadItemData();
    if (items.ok()) {
        isd = std::move(items).value();
        if (ItemMgr* inventory = ItemMgr::Inst()) inventory->loadItemData(isd);
        itemsRead = true;
    } else {
        log.Info("[GameMgr] No Item Data.");
    }

    bool otherRead = false;
    auto other = files.loadOtherData();
    if (other.ok()) {
        osd = std::move(other).value();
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
    } else {
        log.Info("[GameMgr] No Other Data.");
        // A first start simply has no file; only a file that could not be read has a reason.
        if (other.error().kind != SaveErrorKind::missingFile)
            log.Info("otherSaveData load exception:" + other.error().message);
    }

    if (!itemsRead && !otherRead) {
        OnLoad(false);
    } else {
        GetIdleReward(checkIdleTime());
        OnLoad(true);
    }
    log.Info("[gameManager] loadData end");
}

void GameMgr::OnLoad(bool hasSaveData) {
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
    if (BattleMgr* battle = BattleMgr::Inst()) battle->spawnEnemies(engine().random().Range(1, 10));
}

void GameMgr::saveData() {
    SaveMgr* save = SaveMgr::Inst();
    HeroMgr* hero = HeroMgr::Inst();
    const bool store = save == nullptr || save->useNewSaveSystem;
    if (store && save != nullptr) {
        save->saveData("DATA_STONE", stoneNum);
        save->saveItemList(true);
        if (hero != nullptr) save->saveData("DATA_HERO", hero->dataHero);
        save->saveData("DATA_COMMON", dataCommon);
    } else if (!store) {
        engine::Log& log = engine().log();
        const LegacySaveFiles files = legacyFiles();
        if (ItemMgr* items = ItemMgr::Inst()) isd = items->getDataToSave();
        if (hero != nullptr) osd = hero->getDataToSave();
        osd.currentFloor = std::clamp(dataCommon.crntFloor, 0, 999);
        osd.bestFloor = dataCommon.bestFloor;
        osd.bgmFlg = dataCommon.bgmFlg;
        osd.soundFlg = dataCommon.soundFlg;
        osd.heroStone = stoneNum;
        osd.reviewFlg = reviewFlg;
        const auto itemStatus = files.saveItemData(isd);
        if (!itemStatus.ok()) log.Error("[GameMgr] " + itemStatus.error().message);
        const auto otherStatus = files.saveOtherData(osd);
        if (!otherStatus.ok()) log.Error("[GameMgr] " + otherStatus.error().message);
    }
    writeEndTime();
    if (!store) engine().log().Info("[gameManager] saveData end");
}

void GameMgr::writeEndTime() {
    engine().prefs().SetString("endTime", EncodeEndTime(engine().clock().nowUtc()));
    engine().prefs().Save();
}

int GameMgr::checkIdleTime() {
    const auto now = engine().clock().nowUtc();
    engine::WallTime end = now;
    const std::string stored = engine().prefs().GetString("endTime");
    if (!stored.empty() && !DecodeEndTime(stored, end)) {
        engine().log().Error("[GameMgr] endTime \"" + stored + "\" is not a time; no idle reward");
        end = now;
    }
    return ClampedIdleSeconds(end, now);
}

void GameMgr::checkCurrentTime() {
    const auto now = engine().clock().nowUtc();
    const int elapsed = ClampedIdleSeconds(oldTime, now);
    oldTime = now;
    GetIdleReward(elapsed);
}

void GameMgr::GetIdleReward(int idleTime) {
    const IdleRewardAmount reward = ComputeIdleReward(idleTime, dataCommon.bestFloor, MIN_IDLETIME);
    if (reward.coins == 0) return;
    if (HeroMgr* hero = HeroMgr::Inst()) hero->giveCoin(reward.coins);
    std::string message = getLang("UI_IdleReward") + " <sprite=12>" + std::to_string(reward.coins);
    if (reward.stones > 0) {
        addStone(reward.stones);
        message += " <sprite=13>" + std::to_string(reward.stones);
    }
    showAfgMessageBox(message);
}

void GameMgr::OnApplicationQuit() {
    if (loaded_) saveData();
}

}  // namespace delve
