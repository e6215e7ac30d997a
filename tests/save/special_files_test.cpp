/*
 * Puts pipes, a folder and a device where the save code expects ordinary files, and checks that
 * nothing hangs or reads them. The first test exercises readWholeFile directly. The second places
 * four pipes in one data folder and runs the save store, preferences, settings and legacy reader
 * over it, each with its own way of coping.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/platform/Preferences.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/SafeFile.hpp"
#include "save/SaveStore.hpp"
#include "save/Settings.hpp"
#include "save/records/DataHero.hpp"
#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::RecordingLog;
using testing::TempDir;

// mkfifo does not create missing parent folders, so they are made first. A failed ASSERT here
// returns from this helper only; the calling test is marked failed but runs on.
void makeFifo(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

// A pipe with no writer would block a plain open for ever; each of these returns at once.
TEST(SpecialFiles, OnlyRegularFilesAreRead) {
    TempDir dir;
    makeFifo(dir.path() / "pipe");
    std::filesystem::create_directories(dir.path() / "folder");
    // /dev/zero never reaches an end, so a reader waiting for one would not finish.
    const std::filesystem::path specials[] = {dir.path() / "pipe", dir.path() / "folder",
                                              "/dev/zero"};
    for (const std::filesystem::path& path : specials) {
        SaveResult<std::string> read = readWholeFile(path, 1024);
        ASSERT_FALSE(read.ok()) << path;
        EXPECT_EQ(read.error().kind, SaveErrorKind::notRegularFile) << path;
        EXPECT_NE(read.error().message.find("not a regular file"), std::string::npos);
    }
    // A missing path has its own error kind, so callers can tell it from something unreadable in
    // its place.
    EXPECT_EQ(readWholeFile(dir.path() / "none", 1024).error().kind, SaveErrorKind::missingFile);
}

TEST(SpecialFiles, APipeInPlaceOfAnyFileIsSetAsideOrIgnored) {
    TempDir dir;
    RecordingLog log;
    makeFifo(dir.path() / "savedata" / "DATA_HERO.kvs");
    makeFifo(dir.path() / "prefs.json");
    makeFifo(dir.path() / "settings.json");
    makeFifo(dir.path() / "itemSaveData");

    SaveStore store(dir.path(), log);
    StoreLoad<DataHero> hero = store.loadData("DATA_HERO", DataHero{});
    ASSERT_TRUE(hero.damage);
    EXPECT_EQ(hero.damage->movedTo, dir.path() / "savedata" / "DATA_HERO.kvs.bad");

    engine::Preferences prefs(dir.path() / "prefs.json", log);
    EXPECT_EQ(prefs.setAside(), dir.path() / "prefs.json.bad");
    // Setting the pipe aside frees the name prefs.json, so saving can work again.
    EXPECT_TRUE(prefs.Save());

    EXPECT_EQ(loadSettings(dir.path(), log).legacyCipherKey, LegacyCipher::defaultKey);

    LegacySaveFiles legacy(dir.path(), LegacyCipher::create(LegacyCipher::defaultKey).value());
    EXPECT_EQ(legacy.loadItemData().error().kind, SaveErrorKind::notRegularFile);
    EXPECT_FALSE(log.errors.empty()) << "the settings file is reported";
}

}  // namespace
}  // namespace delve
