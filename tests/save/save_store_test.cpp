/*
 * Saves, loads and deletes values through SaveStore, which keeps each key in a file of its own
 * under savedata, and checks what remains after interrupted writes and damaged files. The tests
 * use a fresh temporary folder and a RecordingLog, write through saveData or put bytes straight at
 * pathOf(key), and then look at the loaded value, the files and the log. The default passed to
 * loadData also fixes the type to read. Opening a second store on the same folder stands for a
 * restart of the game. Write faults are injected through the WritePolicy callback.
 */
#include "save/SaveStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "save/records/DataCommon.hpp"
#include "save/records/DataHero.hpp"
#include "save/records/ItemFields.hpp"
#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::PrintTo;

using testing::ItemFields;
using testing::readBytes;
using testing::RecordingLog;
using testing::TempDir;
using testing::writeBytes;

// Differs from DataHero{}, at least by having a cause of death, so tests can save one and pass the
// other as the default to see which of them came back.
DataHero sampleHero() {
    DataHero hero;
    hero.heroLv = 42;
    hero.heroHp = 0;
    hero.heroCoin = 999999999;
    hero.heroExp = 99999999;
    hero.restartFloor = 300;
    hero.causeOfDeath = "slime";
    hero.soundFlg = true;
    return hero;
}

// The sword carries the awkward text: bytes beyond ASCII, quotes and a line break. The potion
// leaves its strings empty, so those have to survive as well.
std::vector<ItemFields> sampleItems() {
    ItemFields sword;
    sword.Name = "\xE5\x89\xA3 \"Edge\"";  // a Japanese name with quotes, kept as saved
    sword.Id = 57;
    sword.Des = "line one\nline two";
    sword.Type = 5;
    sword.Lv = 3;
    sword.Num = 1;
    // 0.2 has no exact binary form, so an equal value after loading shows that the stored text
    // keeps enough digits for a float.
    sword.AtkFrq = 0.2f;
    sword.EquipFlg = 1;
    ItemFields potion;
    potion.Id = 1;
    potion.Num = 999;
    potion.ShortcutFlg = 2;
    return {sword, potion};
}

TEST(SaveStore, ValuesReadBackEqualWhatWasWritten) {
    TempDir dir;
    RecordingLog log;
    {
        // The block ends this store's life before the next one opens, so the values below can only
        // come from the files.
        SaveStore store(dir.path(), log);
        ASSERT_TRUE(store.saveData("DATA_STONE", 123).ok());
        ASSERT_TRUE(store.saveData("DATA_HERO", sampleHero()).ok());
        ASSERT_TRUE(store.saveData("DATA_COMMON", DataCommon{1200, 1001, true, false}).ok());
        ASSERT_TRUE(store.saveData("ITEM_LIST", sampleItems()).ok());
        ASSERT_TRUE(store.saveData("DATA_HERO_NEW", DataHero{}).ok());
    }
    SaveStore store(dir.path(), log);

    EXPECT_EQ(store.loadData("DATA_STONE", 10).value, 123);
    // The default differs from what was saved; a load that fell back to it would fail the
    // comparison.
    EXPECT_EQ(store.loadData("DATA_HERO", DataHero{}).value, sampleHero());
    EXPECT_EQ(store.loadData("DATA_COMMON", DataCommon{}).value,
              (DataCommon{1200, 1001, true, false}));
    EXPECT_EQ(store.loadData("ITEM_LIST", std::vector<ItemFields>{}).value, sampleItems());
    // A new hero's absent cause of death stays absent rather than turning into "".
    EXPECT_EQ(store.loadData("DATA_HERO_NEW", sampleHero()).value, DataHero{});
    // Fixes the layout on disk: the key plus .kvs inside savedata.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "savedata" / "DATA_HERO.kvs"));
    EXPECT_TRUE(log.errors.empty());
}

TEST(SaveStore, AbsentValuesGiveTheDefaults) {
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log);

    // A first start: no folder at all.
    for (const char* key : {"ITEM_LIST", "DATA_STONE", "DATA_HERO", "DATA_COMMON", "REVIEW_DONE"})
        EXPECT_FALSE(store.hasFile(key)) << key;
    StoreLoad<int> stone = store.loadData("DATA_STONE", 10);
    EXPECT_EQ(stone.value, 10);
    // An absent file is an ordinary first start and must not be reported as damage.
    EXPECT_FALSE(stone.damage);
    EXPECT_TRUE(store.loadData("ITEM_LIST", std::vector<ItemFields>{}).value.empty());

    // A file whose entry is missing, and a record written before some of its fields existed.
    std::filesystem::create_directories(dir.path() / "savedata");
    // A file is a JSON object that holds its value under the key's own name. When that entry is
    // missing, the value counts as absent, not as damaged.
    writeBytes(store.pathOf("DATA_STONE"), R"({"SOMETHING_ELSE":5})");
    writeBytes(store.pathOf("DATA_HERO"), R"({"DATA_HERO":{"heroLv":7,"unknown":true}})");
    // Only heroLv is in the file. The other fields keep their defaults and the unknown one is
    // passed over.
    DataHero expected;
    expected.heroLv = 7;

    EXPECT_EQ(store.loadData("DATA_STONE", 10).value, 10);
    StoreLoad<DataHero> hero = store.loadData("DATA_HERO", DataHero{});
    EXPECT_EQ(hero.value, expected);
    EXPECT_FALSE(hero.damage);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(store.hasFile("DATA_HERO"));
}

TEST(SaveStore, AnUnflushedWriteReplacesTheFileAndLeavesNothingBeside) {
    TempDir dir;
    RecordingLog log;
    // The policy turns flushing off and has an empty callback, so no step is disturbed.
    SaveStore store(dir.path(), log, WritePolicy{false, {}});
    // The second and third saves find a file already there, so replacing is tested as well as
    // creating.
    for (int stones : {3, 4, 5})
        ASSERT_TRUE(store.saveData("DATA_STONE", stones).ok());
    EXPECT_EQ(store.loadData("DATA_STONE", 0).value, 5);
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(store.pathOf("DATA_STONE"))));
}

struct Interruption {
    const char* name;
    WriteStep step;
    // A crash stops the write where it is and leaves the temporary file behind, as a killed
    // process would. A fail makes the step report an error, after which the store tidies up and
    // logs.
    WriteFaultAction action;
};

class SaveStoreInterrupted : public ::testing::TestWithParam<Interruption> {};

TEST_P(SaveStoreInterrupted, LeavesThePreviousSaveLoadable) {
    const Interruption& c = GetParam();
    TempDir dir;
    RecordingLog log;
    ASSERT_TRUE(SaveStore(dir.path(), log).saveData("DATA_HERO", DataHero{}).ok());
    // The callback is asked at the steps of a write and interferes only at the one under test.
    // Flushing is on here because the sync cases need that step to take place.
    SaveStore faulty(dir.path(), log,
                     WritePolicy{true, [&](WriteStep step) {
                                     return step == c.step ? c.action : WriteFaultAction::proceed;
                                 }});

    EXPECT_FALSE(faulty.saveData("DATA_HERO", sampleHero()).ok());

    SaveStore restarted(dir.path(), log);
    // The default is the hero whose save was interrupted, so getting DataHero{} proves that the
    // earlier file was read and not replaced.
    StoreLoad<DataHero> hero = restarted.loadData("DATA_HERO", sampleHero());
    EXPECT_EQ(hero.value, DataHero{});
    EXPECT_FALSE(hero.damage);
    const bool leftover = std::filesystem::exists(temporaryPathFor(restarted.pathOf("DATA_HERO")));
    // Only a crash may leave the temporary file. It must not be taken for the save, which the
    // loaded value above has shown.
    EXPECT_EQ(leftover, c.action == WriteFaultAction::crash) << "temporary file";
    if (c.action == WriteFaultAction::fail) {
        // One failed save gives one error line. Crash cases are left out, since a killed process
        // would write none.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_TRUE(log.errors[0].starts_with("[SaveStore] Could not save DATA_HERO: "));
    }
    // Whatever the crash left behind, the next save goes through.
    ASSERT_TRUE(restarted.saveData("DATA_HERO", sampleHero()).ok());
    EXPECT_EQ(restarted.loadData("DATA_HERO", DataHero{}).value, sampleHero());
}

// In none of these cases has the new file taken over the real name, which is why the earlier save
// must still load.
INSTANTIATE_TEST_SUITE_P(
    Steps, SaveStoreInterrupted,
    ::testing::Values(
        Interruption{"killed_half_way_through_writing", WriteStep::write, WriteFaultAction::crash},
        Interruption{"killed_before_sync", WriteStep::sync, WriteFaultAction::crash},
        Interruption{"killed_before_rename", WriteStep::rename, WriteFaultAction::crash},
        Interruption{"disk_full", WriteStep::write, WriteFaultAction::fail},
        Interruption{"sync_refused", WriteStep::sync, WriteFaultAction::fail},
        Interruption{"rename_refused", WriteStep::rename, WriteFaultAction::fail}),
    testing::CaseName());

struct Damage {
    const char* name;
    std::string contents;
    // Only a part of the reason is compared, so the text around it may change freely.
    const char* reasonPart;
};

class SaveStoreDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(SaveStoreDamaged, FileIsMovedAsideReportedAndNotOverwritten) {
    const Damage& c = GetParam();
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log);
    std::filesystem::create_directories(dir.path() / "savedata");
    // The bytes go straight into the file, because saveData would not produce such contents.
    writeBytes(store.pathOf("DATA_HERO"), c.contents);

    StoreLoad<DataHero> hero = store.loadData("DATA_HERO", DataHero{});

    EXPECT_EQ(hero.value, DataHero{});
    ASSERT_TRUE(hero.damage);
    EXPECT_EQ(hero.damage->key, "DATA_HERO");
    EXPECT_NE(hero.damage->reason.find(c.reasonPart), std::string::npos) << hero.damage->reason;
    const std::filesystem::path aside = dir.path() / "savedata" / "DATA_HERO.kvs.bad";
    EXPECT_EQ(hero.damage->movedTo, aside);
    EXPECT_EQ(readBytes(aside), c.contents);
    // The file is moved, not copied, so the key looks unsaved afterwards and a new save can start
    // clean.
    EXPECT_FALSE(store.hasFile("DATA_HERO"));
    EXPECT_TRUE(log.errors.empty());
    // Damage on loading is a warning, while a failed save is an error. The line must name the new
    // file so that someone can find it.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(log.warnings[0].starts_with("[SaveStore] ")) << log.warnings[0];
    EXPECT_NE(log.warnings[0].find("DATA_HERO.kvs.bad"), std::string::npos) << log.warnings[0];

    // The new game's save does not bury the damaged one.
    ASSERT_TRUE(store.saveData("DATA_HERO", DataHero{}).ok());
    EXPECT_EQ(readBytes(aside), c.contents);
}

// The first two cases are not JSON at all and the third has the wrong outermost type. The last two
// parse well and fail only when the record is filled, where the reason for a bad field starts with
// its name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveStoreDamaged,
    ::testing::Values(Damage{"empty_file", "", "not valid JSON"},
                      Damage{"cut_off", R"({"DATA_HERO":{"heroLv":4,"her)", "not valid JSON"},
                      Damage{"not_an_object", "[1,2]", "not a JSON object"},
                      Damage{"wrong_field_type", R"({"DATA_HERO":{"heroLv":"four"}})",
                             "heroLv: expected an integer"},
                      Damage{"value_not_a_record", R"({"DATA_HERO":3})", "expected an object"}),
    testing::CaseName());

TEST(SaveStore, EveryDamagedCopyIsKept) {
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log);
    std::filesystem::create_directories(dir.path() / "savedata");
    // None of these words is valid JSON. Each load moves the file away, so the next round writes a
    // new one under the same name, and the copies are numbered from the second on: .bad, .2.bad,
    // .3.bad.
    for (const char* contents : {"first", "second", "third"}) {
        writeBytes(store.pathOf("ITEM_LIST"), contents);
        EXPECT_TRUE(store.loadData("ITEM_LIST", std::vector<ItemFields>{}).damage);
    }
    const std::filesystem::path folder = dir.path() / "savedata";
    EXPECT_EQ(readBytes(folder / "ITEM_LIST.kvs.bad"), "first");
    EXPECT_EQ(readBytes(folder / "ITEM_LIST.kvs.2.bad"), "second");
    EXPECT_EQ(readBytes(folder / "ITEM_LIST.kvs.3.bad"), "third");
}

TEST(SaveStore, DeletesOneKeyOrEverything) {
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log);
    ASSERT_TRUE(store.saveData("REVIEW_DONE", 1).ok());
    ASSERT_TRUE(store.saveData("DATA_STONE", 5).ok());

    EXPECT_TRUE(store.delData("REVIEW_DONE").ok());
    // Deleting a key that is already gone succeeds, so callers need not ask hasFile first. The
    // same holds for deleteAllData below.
    EXPECT_TRUE(store.delData("REVIEW_DONE").ok());
    EXPECT_FALSE(store.hasFile("REVIEW_DONE"));
    EXPECT_TRUE(store.hasFile("DATA_STONE"));
    EXPECT_TRUE(store.deleteAllData().ok());
    EXPECT_TRUE(store.deleteAllData().ok());
    // The folder itself goes too, which brings back the state of a first start.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "savedata"));
    EXPECT_TRUE(log.errors.empty());
}

// How the item class plugs in: its own fields, an enumeration for its type, and entries shared
// by pointer, listed through visitItemFields.
enum class LiveType { potion, food, book, wand, arrow, weapon };

// The members bear the same names as those of ItemFields, since visitItemFields serves both types.
// Type is an enumeration here and a plain int there.
struct LiveItem {
    std::string Name, Des, Sort, Image, Fx1, Fx2;
    int Id = 0, Rare = 0, Lv = 0, Num = 0, Price = 0, Hp = 0, Exp = 0, Food = 0, Lmt = 0, Evo = 0;
    LiveType Type = LiveType::potion;
    float AtkFrq = 0.0f;
    int AtkLow = 0, AtkHigh = 0, DefLow = 0, DefHigh = 0, MenuType = 0, Countable = 0, EquipFlg = 0,
        ShortcutFlg = 0, ActiveFlg = 0;
};

// The constraint strips const, so one template serves both the writing of a const item and the
// filling of a changeable one, and it matches no other type.
template <class Self, class Visit>
requires std::same_as<std::remove_const_t<Self>, LiveItem>
void visitFields(Self& item, Visit&& visit) {
    visitItemFields(item, visit);
}

TEST(SaveStore, SharedItemsStoreTheSameFormAsItemFields) {
    TempDir dir;
    RecordingLog log;
    SaveStore store(dir.path(), log);
    auto sword = std::make_shared<LiveItem>();
    sword->Name = "Sword";
    sword->Id = 57;
    sword->Type = LiveType::weapon;
    sword->AtkFrq = 0.75f;
    sword->EquipFlg = 1;
    ASSERT_TRUE(store.saveData("ITEM_LIST", std::vector{sword}).ok());

    // The same file is read twice, as plain records and as shared items, so the stored form cannot
    // depend on the type that wrote it.
    std::vector<ItemFields> stored = store.loadData("ITEM_LIST", std::vector<ItemFields>{}).value;
    auto live = store.loadData("ITEM_LIST", std::vector<std::shared_ptr<LiveItem>>{}).value;

    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Name, "Sword");
    // The enumeration is stored as its number: weapon is the sixth name counted from 0, so 5.
    EXPECT_EQ(stored[0].Type, 5);
    EXPECT_EQ(stored[0].AtkFrq, 0.75f);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->Type, LiveType::weapon);
    EXPECT_EQ(live[0]->EquipFlg, 1);
    // Comparing the JSON of both covers the fields that are not checked one by one above.
    EXPECT_EQ(toJson(*live[0]), toJson(stored[0]));
}

}  // namespace
}  // namespace delve
