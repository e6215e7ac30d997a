/*
 * Moves the game's values between memory and the save store. Single keys go straight through
 * store(), while beginSave opens a batch that gathers values until a commitSave hands it over as
 * one unit. That unit is written at once, held in memory or passed to the writer, and store()
 * settles the last two before it gives access to the folder. Choosing the language from the
 * device's locale stands apart from saving.
 */
#include "save/SaveMgr.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "items/Item.hpp"
#include "items/ItemMgr.hpp"
#include "save/SaveMgrValues.hpp"
#include "save/SaveWriter.hpp"

namespace delve {
namespace {

// Turns "zh_Hant_TW" into "zh-hant-tw", the form the comparisons below expect. The lambda takes
// unsigned char because std::tolower is undefined for negative characters.
std::string lower(std::string_view s) {
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::replace(out, '_', '-');
    return out;
}

// Matches whole parts only. In "zh-hant-tw" they start at 0, 3 and 8; the last has no '-' after
// it, so end is clamped to 10 and start becomes 11, which ends the loop.
bool hasPart(const std::string& locale, std::string_view part) {
    std::size_t start = 0;
    while (start <= locale.size()) {
        const auto end = std::min(locale.find('-', start), locale.size());
        if (locale.compare(start, end - start, part) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// Defined here, where SaveStore, SaveBatch and SaveWriter are complete types, as the unique_ptr
// members need to delete them.
SaveMgr::SaveMgr() = default;
SaveMgr::~SaveMgr() = default;

void SaveMgr::Init() {
    checkDeviceLang();
}

void SaveMgr::Update() {
    if (writer_) writer_->deliver();
}

void SaveMgr::OnDestroy() {
    writeHeld();
}

void SaveMgr::writeHeld() {
    if (!held_) return;
    // Taken out of held_ before anything runs, so a done callback that calls store() or
    // waitForSaves does not write the same save again.
    Held held = std::move(*held_);
    held_.reset();
    const SaveStatus status = held.work();
    if (held.done) held.done(status);
}

void SaveMgr::waitForSaves() {
    writeHeld();
    if (!writer_) return;
    writer_->waitIdle();
    writer_->deliver();
}

// Does not tell the outcomes of background saves; those wait for Update or waitForSaves.
SaveStore& SaveMgr::store() {
    writeHeld();
    if (writer_) writer_->waitIdle();
    return openStore();
}

SaveStore& SaveMgr::openStore() {
    if (!store_) {
        // syncSaves is copied once, when the store is made, so later changes to it have no effect.
        // writeFault is looked up at each step and can still be set afterwards.
        WritePolicy policy;
        policy.sync = syncSaves;
        policy.fault = [this](WriteStep step) {
            return writeFault ? writeFault(step) : WriteFaultAction::proceed;
        };
        store_ = std::make_unique<SaveStore>(dataDir(), engine().log(), std::move(policy));
        // A save cut short by a crash is finished or discarded before anything is read.
        (void)store_->recover(engine().clock().nowUtc());
    }
    return *store_;
}

std::filesystem::path SaveMgr::dataDir() {
    return engine().platform().dataDir();
}

void SaveMgr::report(std::string_view key, const SaveStatus& status) {
    if (!status.ok()) {
        engine().log().Error("[SaveMgr] " + std::string(key) + ": " + status.error().message);
    }
}

void SaveMgr::saveItemList(bool withLog) {
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    const auto start = std::chrono::steady_clock::now();
    saveData("ITEM_LIST", items->itemList);
    if (!withLog) return;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.5f[sec]", took.count());
    engine().log().Info(std::string("<color=red>Save ITEM_LIST done.</color> ") + seconds);
}

void SaveMgr::loadItemList() {
    useItemList(loadData("ITEM_LIST", std::vector<ItemPtr>{}));
}

void SaveMgr::useItemList(std::vector<ItemPtr> list) {
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    items->itemList = std::move(list);
    engine().log().Info("<color=blue>Load ITEM_LIST done.</color> ");
}

void SaveMgr::beginSave() {
    batch_ = std::make_unique<SaveBatch>();
}

SaveStatus SaveMgr::commitSave() {
    if (!batch_) return {};
    // The batch is closed before store() runs, because store() may write a held save and call its
    // done, which must not add to this batch. The held save, being older, also lands first.
    SaveBatch batch = std::move(*batch_);
    batch_.reset();
    return store().commit(batch, engine().clock().nowUtc());
}

void SaveMgr::saveBeside(std::filesystem::path path, std::string text) {
    if (batch_) batch_->putBeside(std::move(path), std::move(text));
}

void SaveMgr::commitSave(SaveWriter::Done done) {
    if (!batch_) return;
    // Everything read from the game is in the batch; the writer touches only the disk, and
    // the store, which nothing else uses until it is idle.
    auto work = [&saves = openStore(), batch = std::move(*batch_),
                 now = engine().clock().nowUtc()]() -> SaveStatus {
        return saves.commit(batch, now);
    };
    batch_.reset();
    if (holdSaves) {
        held_ = Held{std::move(work), std::move(done)};
        return;
    }
    if (!backgroundSaves) {
        const SaveStatus status = work();
        if (done) done(status);
        return;
    }
    if (!writer_) writer_ = std::make_unique<SaveWriter>();
    writer_->submit(std::move(work), std::move(done));
}

GameLoad SaveMgr::loadGame(StoredGame defaults) {
    SaveStore& saves = store();
    // What one save folder holds of the four keys, over the defaults.
    struct Read {
        StoredGame game;
        std::vector<std::string> absent;
        std::vector<std::pair<std::string, std::string>> damaged;  // key, problem
        int present = 0;
        [[nodiscard]] bool whole() const { return absent.empty() && damaged.empty(); }
    };
    auto readFolder = [&](const std::filesystem::path& folder) {
        Read r;
        auto take = [&](const char* key, auto& into) {
            // The default goes in as a copy and is overwritten only when the key is present, so an
            // absent or damaged key keeps it.
            auto stored = saves.read(folder, key, into);
            using State = typename decltype(stored)::State;
            if (stored.state == State::present) {
                into = std::move(stored.value);
                ++r.present;
            }
            if (stored.state == State::absent) r.absent.emplace_back(key);
            if (stored.state == State::damaged) r.damaged.emplace_back(key, stored.problem);
        };
        r.game = defaults;
        take("ITEM_LIST", r.game.items);
        take("DATA_STONE", r.game.stone);
        take("DATA_HERO", r.game.hero);
        take("DATA_COMMON", r.game.common);
        return r;
    };

    GameLoad load;
    // Values of different saves are not mixed. If three keys read well and DATA_HERO is damaged,
    // the newest whole backup supplies all four; without one, the live three stay and the hero
    // comes from defaults.
    Read live = readFolder(saves.folder());
    if (live.whole()) {
        load.source = GameSource::live;
        load.game = std::move(live.game);
        return load;
    }
    engine::Log& log = engine().log();
    // The live save is damaged or incomplete: what stays of it is never overwritten.
    for (const auto& [key, problem] : live.damaged)
        load.setAside.push_back(saves.setAside(key, problem));
    std::optional<Read> fallback;
    for (const SaveBackup& backup : saves.backups()) {
        Read r = readFolder(backup.folder);
        if (r.whole()) {
            for (const std::string& key : live.absent)
                log.Warning("[SaveMgr] " + key + " is missing from " + saves.folder().string());
            log.Warning("[SaveMgr] The save is not whole; restored the backup " +
                        backup.folder.string());
            load.source = GameSource::backup;
            load.backup = backup;
            load.game = std::move(r.game);
            return load;
        }
        // Backups come newest first, so this keeps the newest that holds anything, and only when
        // the live save gave nothing. The search goes on, since an older backup may be whole and
        // then takes over load.backup.
        if (!fallback && live.present == 0 && r.present > 0) {
            fallback = std::move(r);
            load.backup = backup;
        }
    }
    Read& best = live.present > 0 || !fallback ? live : *fallback;
    if (best.present == 0) return load;
    for (const std::string& key : best.absent)
        log.Warning("[SaveMgr] " + key + " has no readable copy in any save; using its default");
    for (const auto& [key, problem] : best.damaged)
        log.Warning("[SaveMgr] " + key + " has no readable copy in any save; using its default");
    load.source = GameSource::partial;
    load.game = std::move(best.game);
    return load;
}

bool SaveMgr::hasFile(std::string_view key) {
    // Even a look for one file waits in store(), because a commit renames the live folder and the
    // file could seem missing meanwhile.
    return store().hasFile(key);
}

void SaveMgr::delData(std::string_view key) {
    report(key, store().delData(key));
}

void SaveMgr::deleteAllData() {
    report(dirName, store().deleteAllData());
}

void SaveMgr::SaveReviewFlag() {
    // The file's existence is what counts, not the 1 in it. Inside a whole save the flag waits in
    // the batch, so IsReviewed stays false until the commit.
    if (!IsReviewed()) saveData("REVIEW_DONE", 1);
}

bool SaveMgr::IsReviewed() {
    return hasFile("REVIEW_DONE");
}

bool SaveMgr::IsGameCleared() {
    return hasFile("GAME_CLEAR");
}

// "zh-Hans-HK" gives zhcn by its script, "zh-HK" gives zhtw by its region, and bare "zh" falls
// through to zhcn. Unknown languages and an empty locale give en.
LangType SaveMgr::LangForLocale(std::string_view locale) {
    const std::string l = lower(locale);
    const std::string language = l.substr(0, l.find('-'));
    if (language == "ja") return LangType::ja;
    if (language == "ko") return LangType::ko;
    if (language == "zh") {
        // A script decides when there is one; otherwise the regions that write traditional.
        if (hasPart(l, "hant")) return LangType::zhtw;
        if (hasPart(l, "hans")) return LangType::zhcn;
        if (hasPart(l, "tw") || hasPart(l, "hk") || hasPart(l, "mo")) return LangType::zhtw;
        return LangType::zhcn;
    }
    return LangType::en;
}

void SaveMgr::checkDeviceLang() {
    const auto locales = engine().platform().preferredLanguages();
    crntLang = locales.empty() ? LangType::en : LangForLocale(locales.front());
    if (isTest) {
        crntLang = testLang;
        engine().log().Error("[テスト] 言語設定を上書きしました : " +
                             std::string(EnumName(testLang)));
    }
}

}  // namespace delve
