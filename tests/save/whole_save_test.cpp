#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "save/SaveStore.hpp"
#include "save/records/DataCommon.hpp"
#include "save/records/DataHero.hpp"
#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::ItemFields;
using testing::readBytes;
using testing::RecordingLog;
using testing::TempDir;

using std::chrono::hours;

const engine::WallTime kStart{std::chrono::seconds(1'750'000'000)};

// The keys of one save: four carry the save's mark so a mix of two saves shows, and one
// keeps its value from save to save. Beside the save folder, the preferences carry the mark
// too, as they carry the end time of the save.
struct Game {
    static constexpr int kept = 7;
    int mark = 0;
    std::filesystem::path dataDir;

    SaveBatch batch() const {
        SaveBatch b;
        if (!dataDir.empty()) b.putBeside(dataDir / "prefs.json", std::to_string(mark));
        b.put("DATA_STONE", mark);
        b.put("GAME_CLEAR", kept);
        ItemFields item;
        item.Id = 57;
        item.Num = mark;
        b.put("ITEM_LIST", std::vector<ItemFields>(3, item));
        DataHero hero;
        hero.heroCoin = mark;
        b.put("DATA_HERO", hero);
        b.put("DATA_COMMON", DataCommon{mark, mark, true, true});
        return b;
    }
};

// The mark of the whole save in `store`'s live folder, 0 when there is none, −1 when the
// keys disagree or one is unreadable.
int loadedMark(const SaveStore& store) {
    const auto& folder = store.folder();
    auto stone = store.read(folder, "DATA_STONE", 0);
    auto items = store.read(folder, "ITEM_LIST", std::vector<ItemFields>{});
    auto hero = store.read(folder, "DATA_HERO", DataHero{});
    auto common = store.read(folder, "DATA_COMMON", DataCommon{});
    auto kept = store.read(folder, "GAME_CLEAR", 0);
    using State = StoredValue<int>::State;
    const bool none = stone.state == State::absent &&
                      items.state == StoredValue<std::vector<ItemFields>>::State::absent &&
                      hero.state == StoredValue<DataHero>::State::absent &&
                      common.state == StoredValue<DataCommon>::State::absent;
    if (none) return 0;
    if (stone.state != State::present || items.value.size() != 3) return -1;
    if (kept.state != State::present || kept.value != Game::kept) return -1;
    const int mark = stone.value;
    for (const ItemFields& item : items.value)
        if (item.Num != mark) return -1;
    if (hero.value.heroCoin != mark || common.value.crntFloor != mark) return -1;
    return mark;
}

// The mark in the preferences beside the save, 0 when there are none.
int prefsMark(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "prefs.json";
    return std::filesystem::exists(file) ? std::stoi(readBytes(file)) : 0;
}

// Counts the steps of a save and, at step `at`, answers `action`.
struct StepFault {
    int at = -1;
    WriteFaultAction action = WriteFaultAction::proceed;
    int seen = 0;
    std::vector<WriteStep> steps;

    WriteFault fault() {
        return [this](WriteStep step) {
            steps.push_back(step);
            return seen++ == at ? action : WriteFaultAction::proceed;
        };
    }
};

// What the data folder holds before the save that a fault interrupts.
enum class Before {
    nothing,
    save,       // save 1 and a review flag beside it, written without flushing
    withSpare,  // the same after enough saves that the saving store holds a spare backup
};

// Puts `before` into `dir`; the store that saves next is `store`, with its fault not armed
// yet.
void prepare(Before before, const std::filesystem::path& dir, RecordingLog& log, SaveStore& store) {
    if (before == Before::nothing) return;
    SaveStore first(dir, log, WritePolicy{false, {}});
    // One backup more than are kept, so that the next save lets one go.
    const int saves = before == Before::withSpare ? static_cast<int>(SaveStore::keepLatest) + 2 : 1;
    for (int i = 0; i < saves; ++i)
        ASSERT_TRUE(first.commit(Game{1, dir}.batch(), kStart).ok());
    ASSERT_TRUE(first.saveData("REVIEW_DONE", 1).ok());
    if (before == Before::withSpare) {
        ASSERT_TRUE(store.commit(Game{1, dir}.batch(), kStart).ok());
    }
}

TEST(WholeSave, EveryCrashOrFullDiskLeavesTheOldSaveOrTheNewOneWhole) {
    for (Before before : {Before::save, Before::withSpare, Before::nothing}) {
        // Count the steps of the save.
        StepFault counter;
        {
            TempDir dir;
            RecordingLog log;
            SaveStore store(dir.path(), log, WritePolicy{true, counter.fault()});
            prepare(before, dir.path(), log, store);
            counter.steps.clear();
            counter.seen = 0;
            ASSERT_TRUE(store.commit(Game{2, dir.path()}.batch(), kStart + hours(1)).ok());
        }
        const int steps = counter.seen;
        if (before == Before::save) {
            // Five files and the preferences written and the review flag linked, all seven
            // flushed (the link too: this store did not flush it), the new folder flushed,
            // three renames of folders and one of the preferences, one more flush.
            ASSERT_EQ(steps, 6 + 1 + 7 + 1 + 4 + 1);
        }
        if (before == Before::withSpare) {
            // The spare renamed to be the new folder, then the same but for the link's flush.
            ASSERT_EQ(steps, 1 + 6 + 1 + 6 + 1 + 4 + 1);
        }

        for (auto action : {WriteFaultAction::crash, WriteFaultAction::fail}) {
            for (int at = 0; at < steps; ++at) {
                SCOPED_TRACE(
                    "before: " + std::to_string(static_cast<int>(before)) + ", " +
                    std::string(action == WriteFaultAction::crash ? "crash" : "full disk") +
                    " at step " + std::to_string(at));
                TempDir dir;
                RecordingLog log;
                const int old = before == Before::nothing ? 0 : 1;
                StepFault fault;
                SaveStore faulty(dir.path(), log, WritePolicy{true, fault.fault()});
                prepare(before, dir.path(), log, faulty);
                fault.steps.clear();
                fault.seen = 0;
                fault.at = at;
                fault.action = action;
                (void)faulty.commit(Game{2, dir.path()}.batch(), kStart + hours(1)).ok();

                // The next start.
                SaveStore restarted(dir.path(), log, WritePolicy{false, {}});
                ASSERT_TRUE(restarted.recover(kStart + hours(2)).ok());
                const int mark = loadedMark(restarted);
                EXPECT_TRUE(mark == old || mark == 2) << "loaded a torn save: " << mark;
                // The preferences never get ahead of the save they go with.
                const int end = prefsMark(dir.path());
                EXPECT_TRUE(end == old || (end == 2 && mark == 2))
                    << "preferences " << end << " beside save " << mark;
                if (action == WriteFaultAction::fail) {
                    ASSERT_LT(at, std::ssize(fault.steps));
                    const auto refused = fault.steps.begin() + at;
                    // The staging folder's flush comes just before the commit's rename.
                    const auto flushed =
                        std::find(fault.steps.begin(), fault.steps.end(), WriteStep::folderSync);
                    const auto commit = std::find(flushed, fault.steps.end(), WriteStep::rename);
                    if (*refused == WriteStep::link ||
                        (*refused == WriteStep::rename && refused < flushed)) {
                        EXPECT_EQ(mark, 2) << "a refused link or spare only costs a fresh file";
                    } else if (refused <= commit) {
                        EXPECT_EQ(mark, old) << "a save refused before its commit changes nothing";
                        EXPECT_EQ(end, old);
                    }
                }
                if (before != Before::nothing) {
                    EXPECT_TRUE(restarted.hasFile("REVIEW_DONE"));
                }
                EXPECT_FALSE(std::filesystem::exists(dir.path() / SaveStore::stagingName));
                EXPECT_FALSE(std::filesystem::exists(dir.path() / SaveStore::committedName));

                // Whatever was left behind, the next save goes through whole.
                ASSERT_TRUE(restarted.commit(Game{3, dir.path()}.batch(), kStart + hours(3)).ok());
                EXPECT_EQ(loadedMark(restarted), 3);
                EXPECT_EQ(prefsMark(dir.path()), 3);
                if (before != Before::nothing) {
                    EXPECT_TRUE(restarted.hasFile("REVIEW_DONE"));
                }
            }
        }
    }
}

TEST(WholeSave, AStoreFlushesWhatItWritesAndBackupsShareOnlyCarriedFiles) {
    TempDir dir;
    RecordingLog log;
    StepFault counter;
    SaveStore store(dir.path(), log, WritePolicy{true, counter.fault()});
    ASSERT_TRUE(store.commit(Game{1, dir.path()}.batch(), kStart).ok());
    ASSERT_TRUE(store.saveData("REVIEW_DONE", 1).ok());
    counter.steps.clear();
    ASSERT_TRUE(store.commit(Game{2, dir.path()}.batch(), kStart + hours(1)).ok());

    // The review flag is already on the disk by this store's doing: linked, not flushed again.
    // The preferences beside the save need no flush of their own: two folder flushes in all.
    const auto count = [&](WriteStep step) { return std::ranges::count(counter.steps, step); };
    EXPECT_EQ(count(WriteStep::write), 6);
    EXPECT_EQ(count(WriteStep::link), 1);
    EXPECT_EQ(count(WriteStep::sync), 6);
    EXPECT_EQ(count(WriteStep::folderSync), 2);
    EXPECT_EQ(prefsMark(dir.path()), 2);
    // A key whose value did not change still gets a copy of its own, so damage to the live
    // file cannot reach the backup.
    const std::vector<SaveBackup> backups = store.backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(std::filesystem::equivalent(store.pathOf("REVIEW_DONE"),
                                            backups[0].folder / "REVIEW_DONE.kvs"));
    EXPECT_FALSE(std::filesystem::equivalent(store.pathOf("GAME_CLEAR"),
                                             backups[0].folder / "GAME_CLEAR.kvs"));
    EXPECT_EQ(loadedMark(store), 2);
}

TEST(WholeSave, ASpareBackupIsRefilledWithoutTouchingFilesItSharesWithOtherSaves) {
    // Saves without the hero carry his file over, so the live save and every backup share it;
    // the backup let go then holds it too, and the save that writes the hero again into that
    // folder must give the name a file of its own.
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log, WritePolicy{false, {}});
    ASSERT_TRUE(store.commit(Game{1, dir.path()}.batch(), kStart).ok());
    const int saves = static_cast<int>(SaveStore::keepLatest) + 3;
    for (int mark = 2; mark <= saves; ++mark) {
        SaveBatch withoutHero;
        withoutHero.put("DATA_STONE", mark);
        ASSERT_TRUE(store.commit(withoutHero, kStart).ok());
    }
    ASSERT_TRUE(store.commit(Game{saves + 1, dir.path()}.batch(), kStart).ok());

    EXPECT_EQ(loadedMark(store), saves + 1);
    const std::vector<SaveBackup> backups = store.backups();
    ASSERT_EQ(backups.size(), SaveStore::keepLatest);
    for (const SaveBackup& backup : backups) {
        SCOPED_TRACE(backup.folder.string());
        EXPECT_EQ(store.read(backup.folder, "DATA_HERO", DataHero{}).value.heroCoin, 1);
    }
}

TEST(WholeSave, ReplacedSavesStayAsBackupsAndUnrelatedFilesCarryOver) {
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log);
    ASSERT_TRUE(store.commit(Game{1, dir.path()}.batch(), kStart).ok());
    ASSERT_TRUE(store.saveData("REVIEW_DONE", 1).ok());
    std::filesystem::create_directories(store.folder());
    testing::writeBytes(store.folder() / "DATA_HERO.kvs.bad", "damaged long ago");
    testing::writeBytes(store.folder() / "ITEM_LIST.kvs.tmp", "left by a crash");
    for (int mark = 2; mark <= 3; ++mark)
        ASSERT_TRUE(store.commit(Game{mark, dir.path()}.batch(), kStart + hours(mark)).ok());

    EXPECT_EQ(loadedMark(store), 3);
    EXPECT_EQ(readBytes(store.folder() / "DATA_HERO.kvs.bad"), "damaged long ago");
    EXPECT_TRUE(store.hasFile("REVIEW_DONE"));
    EXPECT_FALSE(std::filesystem::exists(store.folder() / "ITEM_LIST.kvs.tmp"));
    const std::vector<SaveBackup> backups = store.backups();
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].retiredAt, kStart + hours(3));
    EXPECT_EQ(backups[0].folder.filename().string().substr(0, 7), "000002-");
    EXPECT_EQ(store.read(backups[0].folder, "DATA_STONE", 0).value, 2);
    EXPECT_EQ(store.read(backups[1].folder, "DATA_STONE", 0).value, 1);
    EXPECT_TRUE(log.errors.empty());

    EXPECT_TRUE(store.deleteAllData().ok());
    EXPECT_TRUE(store.backups().empty());
    EXPECT_EQ(loadedMark(store), 0);
}

TEST(WholeSave, KeepsTheLastFiveAndOneADayForAWeek) {
    // A save every six hours for ten days.
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log, WritePolicy{false, {}});
    constexpr int saves = 40;
    for (int i = 0; i < saves; ++i)
        ASSERT_TRUE(store.commit(Game{i + 1, dir.path()}.batch(), kStart + hours(6 * i)).ok());
    const engine::WallTime now = kStart + hours(6 * (saves - 1));

    std::vector<int> kept;
    for (const SaveBackup& backup : store.backups())
        kept.push_back(store.read(backup.folder, "DATA_STONE", 0).value);
    // Backup k was replaced by save k + 1, at 6·k hours: the five newest, and the newest of
    // each of the last seven days.
    const auto dayOf = [](engine::WallTime t) { return std::chrono::floor<std::chrono::days>(t); };
    std::vector<int> expected;
    for (int mark = saves - 1; mark >= 1; --mark) {
        const auto day = dayOf(kStart + hours(6 * mark));
        const bool newestOfDay = mark == saves - 1 || dayOf(kStart + hours(6 * (mark + 1))) != day;
        const bool recent = day > dayOf(now) - std::chrono::days(7);
        if (mark >= saves - 5 || (newestOfDay && recent)) expected.push_back(mark);
    }
    EXPECT_EQ(kept, expected);
}

TEST(WholeSave, BackupNamesSortByNumberAndReadBack) {
    const engine::WallTime t = kStart + std::chrono::seconds(5);
    const std::string name = backupName(42, t);
    EXPECT_EQ(name, "000042-20250615T150645Z");
    auto parsed = parseBackupName(std::filesystem::path("x") / name);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->number, 42u);
    EXPECT_EQ(parsed->retiredAt, t);
    for (const char* stranger : {"notes", "000042-20250615T150325", "x-20250615T150325Z",
                                 "000042-20251315T150325Z", "000042-20250615T250325Z"})
        EXPECT_FALSE(parseBackupName(stranger)) << stranger;
}

}  // namespace
}  // namespace delve
