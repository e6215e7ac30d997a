/*
 * Runs the content rules over the shipped data and expects no message, then over copies with one
 * edit each and expects an exact list of messages. Shipped() loads the data once, Broken() copies
 * it and applies a Breakage, and CheckContent returns the messages to compare. The art check works
 * the same way on a temporary picture folder from which files are removed. The last test starts
 * the content_check program itself on a copied folder and reads its exit code and output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ContentTestSupport.hpp"
#include "app/BuildPaths.hpp"
#include "core/data/Content.hpp"
#include "core/data/ContentCheck.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "support/TempDir.hpp"
#include "support/TestPaths.hpp"

namespace {

using delve::testing::Holds;
using delve::testing::Lists;
using Messages = std::vector<std::string>;

// Must stay above kBreakages: building that table calls Shipped(), which reads this path, and
// objects in one source file are initialised from top to bottom.
const std::filesystem::path kData = delve::build::SourceDataDir();

// Loaded on the first call and shared by the tests from then on. It is const, so a test that wants
// a change has to copy it, as Broken() does.
const delve::Content& Shipped() {
    static const delve::Content content = delve::LoadContent(kData);
    return content;
}

TEST(ShippedContent, MeetsEveryRule) {
    // Comparing with an empty list, and not just asking whether it is empty, makes a failure print
    // the messages.
    EXPECT_EQ(delve::CheckContent(Shipped()), Messages{});
}

TEST(ShippedContent, EveryPictureExistsWhenTheArtIsThere) {
    const std::filesystem::path art = kData / "art";
    if (!std::filesystem::is_directory(art)) GTEST_SKIP() << "no data/art in this checkout yet";
    // The check takes either a folder or a loaded library, and both forms have to find nothing
    // missing.
    EXPECT_EQ(delve::CheckArt(Shipped(), art), Messages{});
    EXPECT_EQ(delve::CheckArt(Shipped(), engine::SpriteLibrary::Load(art)), Messages{});
}

// The shipped content with one thing broken: each case must give exactly its one message.
struct Breakage {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // Gets copies of the item, enemy and text lists and of the row tables, and may change them
    // freely.
    std::function<void(std::vector<delve::ItemDBData>&, std::vector<delve::EnemyDBData>&,
                       std::vector<delve::LangDBData>&, delve::RowTables&)>
        breakIt;
    // The complete texts in the order the checker gives them. One edit can break several rules and
    // so need several messages.
    std::vector<std::string> messages;
};

// The edit is made on plain lists, and the DataSet is built from them afterwards, so its lookups
// match the changed records.
delve::Content Broken(const Breakage& b) {
    const delve::Content& s = Shipped();
    auto items = s.dataSet.items();
    auto enemies = s.dataSet.enemies();
    auto texts = s.dataSet.texts();
    delve::RowTables tables = s.tables;
    b.breakIt(items, enemies, texts, tables);
    return {delve::DataSet(std::move(items), std::move(enemies), std::move(texts)), tables};
}

// Returns a reference into the list, so a case can edit the record in place. An unknown key
// throws, so a case cannot quietly edit nothing after a text is renamed.
delve::LangDBData& Text(std::vector<delve::LangDBData>& texts, const std::string& key) {
    for (auto& t : texts)
        if (t.key == key) return t;
    throw std::runtime_error("no text " + key);
}

using Items = std::vector<delve::ItemDBData>;
using Enemies = std::vector<delve::EnemyDBData>;
using Texts = std::vector<delve::LangDBData>;
using Tables = delve::RowTables;

// Records are picked by position, which relies on item N standing at place N. Erasing item 57
// yields three messages: the missing record, the drop row that names it and the store level that
// sells it. Removing the last enemy, 420, also upsets floor row 100, whose range reaches it.
// Pointing item 139 back at 110 closes a ring of 30 items. Dropping the last drop row leaves rows
// 0 to 11, while enemy 406 at level 1200 needs row 12.
const Breakage kBreakages[] = {
    {"MissingItem",
     [](Items& i, Enemies&, Texts&, Tables&) { i.erase(i.begin() + 57); },
     {"ItemDB: no record \"item57\"",
      "dropItemDatabase row 7: book2 item 57 has no record (use -1 for no drop)",
      "store level 8: item 57 has no record"}},
    {"MissingEnemy",
     [](Items&, Enemies& e, Texts&, Tables&) { e.pop_back(); },
     {"EnemyDB: no record \"enm420\"", "floorDatabase row 100: low..high enemy 420 has no record"}},
    {"FourLanguages",
     [](Items& i, Enemies&, Texts&, Tables&) { i[3].name.pop_back(); },
     {"ItemDB record \"item3\": field \"name\": has 4 entries, needs 5 (ja, en, zhcn, zhtw, ko)"}},
    {"EnglishCopiedIntoKorean",
     [](Items&, Enemies& e, Texts&, Tables&) { e[2].name[4] = e[2].name[1]; },
     {"EnemyDB record \"enm2\": field \"name\": entry 4 (ko) is a copy of the English \"Moss "
      "Rat\""}},
    {"UntranslatedText",
     [](Items&, Enemies&, Texts& t, Tables&) { Text(t, "UI_Buy").lang[0] = "Kau"; },
     {"LangDB record \"UI_Buy\": field \"lang\": entry 0 (ja) is not translated: \"Kau\""}},
    {"MissingText",
     [](Items&, Enemies&, Texts& t, Tables&) {
         // The key has to exist in the shipped texts, since erasing the end iterator is undefined.
         t.erase(std::find_if(t.begin(), t.end(), [](auto& x) { return x.key == "Tuto_Des7"; }));
     },
     {"LangDB: no record \"Tuto_Des7\""}},
    {"PlaceholderLost",
     [](Items&, Enemies&, Texts& t, Tables&) { Text(t, "UI_LvUp").lang[2] = "升级了！"; },
     {"LangDB record \"UI_LvUp\": field \"lang\": entry 2 (zhcn) lacks \"{0}\" for its argument"}},
    {"PlaceholderInArgumentlessText",
     [](Items&, Enemies&, Texts& t, Tables&) { Text(t, "UI_NotEnoughStone").lang[1] += " {0}"; },
     {"LangDB record \"UI_NotEnoughStone\": field \"lang\": entry 1 (en) holds \"{0}\", but the "
      "text is shown without arguments"}},
    {"KoreanParticleInOneForm",
     [](Items&, Enemies&, Texts& t, Tables&) {
         // The particle 을 follows a final consonant and 를 a vowel. The word put in for {0} varies,
         // so a text with one form would be wrong for some of them.
         Text(t, "UI_DefeatEnemy").lang[4] = "{0}을 쓰러뜨렸다!";
     },
     {"LangDB record \"UI_DefeatEnemy\": field \"lang\": entry 4 (ko) fixes the particle after "
      "\"{0}\"; write both forms, as \"을(를)\", so it suits the word put in"}},
    {"ScrapFoundAtLevelOne",
     [](Items& i, Enemies&, Texts&, Tables&) { i[209].hp = 0; },
     {"ItemDB record \"item209\": field \"hp\": is 0, a crafting material needs its \"lv\" 45 so "
      "one found in a chest arrives at the level of its tier"}},
    {"RingAbilityNone",
     [](Items& i, Enemies&, Texts&, Tables&) { i[250].fx2 = "none"; },
     {"ItemDB record \"item250\": field \"fx2\": \"none\" must be empty or an AccType ability"}},
    {"SwingKindInWrongCase",
     [](Items& i, Enemies&, Texts&, Tables&) { i[110].fx1 = "Sword"; },
     {"ItemDB record \"item110\": field \"fx1\": \"Sword\" must name a swing kind (sword, wsword, "
      "jsword)"}},
    {"UnknownType",
     [](Items& i, Enemies&, Texts&, Tables&) { i[0].type = "meal"; },
     {"ItemDB record \"item0\": field \"type\": \"meal\" is not an ItemType member"}},
    {"IndexDisagreesWithKey",
     [](Items& i, Enemies&, Texts&, Tables&) { i[5].index = 6; },
     {"ItemDB record \"item5\": field \"index\": is 6, the key says 5"}},
    {"EvolutionLoop",
     [](Items& i, Enemies&, Texts&, Tables&) { i[139].evoto = 110; },
     {"ItemDB record \"item110\": field \"evoto\": evolution loops (110 -> 111 -> 112 -> 113 -> "
      "114 "
      "-> 115 -> 116 -> 117 -> 118 -> 119 -> 120 -> 121 -> 122 -> 123 -> 124 -> 125 -> 126 -> 127 "
      "-> 128 -> 129 -> 130 -> 131 -> 132 -> 133 -> 134 -> 135 -> 136 -> 137 -> 138 -> 139 -> "
      "110)"}},
    {"EvolutionIntoOtherType",
     [](Items& i, Enemies&, Texts&, Tables&) { i[210].evoto = 1; },
     {"ItemDB record \"item210\": field \"evoto\": item 1 is a potion, needs a shield"}},
    {"FloorRangeUpsideDown",
     [](Items&, Enemies&, Texts&, Tables& t) {
         // The shipped row runs from 21 to 23, so after the swap low is 23 and high 21.
         std::swap(t.floorDB.param[7].low, t.floorDB.param[7].high);
     },
     {"floorDatabase row 7: low 23 is above high 21"}},
    {"FloorRangePastEveryEnemy",
     [](Items&, Enemies&, Texts&, Tables& t) { t.floorDB.param[3].high = 2000000000; },
     {"floorDatabase row 3: low..high 9..2000000000 is outside the enemy ids 0..420"}},
    {"BossWithoutRecord",
     [](Items&, Enemies&, Texts&, Tables& t) { t.floorDB.param[3].boss2 = 999; },
     {"floorDatabase row 3: boss2 enemy 999 has no record"}},
    {"DropCellOfWrongKind",
     [](Items&, Enemies&, Texts&, Tables& t) { t.dropItemDB.param[2].food2 = 1; },
     {"dropItemDatabase row 2: food2 item 1 is a potion, needs a food"}},
    {"DropBandMissing",
     [](Items&, Enemies&, Texts&, Tables& t) { t.dropItemDB.param.pop_back(); },
     {"EnemyDB record \"enm406\": level 1200 drops from dropItemDatabase row 12, the table has 12 "
      "rows"}},
    {"StoreItemForFree",
     [](Items& i, Enemies&, Texts&, Tables&) { i[294].price = 0; },
     {"store level 5: item 294: field \"price\": must be 1 or more to be sold"}},
    {"SpecialRingOutOfOrder",
     [](Items& i, Enemies&, Texts&, Tables&) { i[313].fx2 = "autoHeal"; },
     {"ItemDB record \"item313\": special ring 3 must be a ring with fx2 \"maxHp\", is a ring with "
      "\"autoHeal\""}},
    {"NoBigThunderWand",
     [](Items& i, Enemies&, Texts&, Tables&) {
         // Every item with this effect is changed, because a single one left over would still
         // satisfy the rule.
         for (auto& w : i)
             if (w.fx1 == "wandThunderFx3") w.fx1 = "wandThunderFx";
     },
     {"ItemDB: needs a thunder wand whose fx1 is \"wandThunderFx3\""}},
    {"ExperienceNotRising",
     [](Items&, Enemies&, Texts&, Tables& t) {
         // Equal values already break the rule, as experience must rise strictly from row to row.
         // The expected message takes its number from the shipped table, so rebalancing the data
         // does not break this case.
         t.statusDB.param[300].exp = t.statusDB.param[299].exp;
     },
     {"statusDatabase row 300: exp " + std::to_string(Shipped().tables.statusDB.param[299].exp) +
      " must be above row 299's " + std::to_string(Shipped().tables.statusDB.param[299].exp)}},
    {"FixedDropWithoutItem",
     [](Items&, Enemies& e, Texts&, Tables&) { e[405].stats[delve::kStatDropItem] = 0; },
     {"EnemyDB record \"enm405\": field \"stats\": fixed drop item 0 has no record"}},
};

class BrokenContent : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenContent, GivesExactlyItsMessage) {
    // The whole lists are compared, so an extra message, a missing one or another order fails the
    // case.
    EXPECT_EQ(delve::CheckContent(Broken(GetParam())), GetParam().messages);
}

// Names each case after its Breakage, so a failure shows "MissingItem" and not a bare number.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kBreakages),
                         [](const auto& param) { return std::string(param.param.name); });

// Builds a folder with a picture for everything the shipped content asks for, checks that nothing
// is missing, then removes two files and looks for the records that wanted them.
TEST(ArtCheck, NamesTheMissingPictureAndTheFieldThatWantsIt) {
    const delve::testing::TempDir art("delve-art-check");
    // Just the header of a 32x32 PNG: all the art library reads.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x20", 24);
    // Items that share a picture write the same file again, which does no harm. Only wands have an
    // effect picture here, named by fx1.
    for (const auto& item : Shipped().dataSet.items()) {
        std::filesystem::create_directories(art / "icons");
        std::ofstream(art / "icons" / (item.img + ".png")) << png;
        if (item.type == "wand") {
            std::filesystem::create_directories(art / "fx");
            std::ofstream(art / "fx" / (item.fx1 + ".png")) << png;
        }
    }
    // A swing kind stands for a folder of frames, and frame 0 is enough for the check.
    for (const char* kind : {"sword", "wsword", "jsword"}) {
        std::filesystem::create_directories(art / "anim" / (std::string("swing_") + kind));
        std::ofstream(art / "anim" / (std::string("swing_") + kind) / "0.png") << png;
    }
    // An enemy's image likewise names a folder under anim and not a single file.
    for (const auto& enemy : Shipped().dataSet.enemies()) {
        std::filesystem::create_directories(art / "anim" / enemy.image);
        std::ofstream(art / "anim" / enemy.image / "0.png") << png;
    }
    EXPECT_EQ(delve::CheckArt(Shipped(), art.path()), Messages{});

    // Removes the one frame of the jsword swing, which item 170 uses, and below it the effect
    // picture of the wand item 86.
    std::filesystem::remove(art / "anim" / "swing_jsword" / "0.png");
    std::filesystem::remove(art / "fx" / "wandThunderFx3.png");
    const auto problems = delve::CheckArt(Shipped(), art.path());
    // Lists asks only that the message is among the problems, since other records may want the
    // same picture.
    EXPECT_TRUE(Lists(problems,
                      "ItemDB record \"item170\": field \"fx1\": no picture "
                      "anim/swing_jsword/0.png"));
    EXPECT_TRUE(Lists(problems,
                      "ItemDB record \"item86\": field \"fx1\": no picture "
                      "fx/wandThunderFx3.png"));
    // The start checks the library loaded from the folder, with the same messages.
    EXPECT_EQ(delve::CheckArt(Shipped(), engine::SpriteLibrary::Scan(art.path())), problems);
}

// The designer's tool over a folder: exit code and what it prints.
std::pair<int, std::string> RunTool(const std::filesystem::path& dir) {
    // The tool is looked up in the folder that holds the game's binary, so both have to be built
    // into the same place.
    const std::filesystem::path tool =
        std::filesystem::path(delve::test::DelveBinary()).parent_path() / "content_check";
    const std::filesystem::path out = dir / "report.txt";
    // The shell sends standard output to report.txt inside the folder under check. A second run on
    // that folder overwrites the first report.
    const int status =
        std::system((tool.string() + " " + dir.string() + " > " + out.string()).c_str());
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // std::system returns a wait status on POSIX, not the exit code itself. An exit code of 1
    // usually arrives as 256, and the macro turns it back into 1.
    return {WEXITSTATUS(status), text};
}

TEST(ContentCheckTool, PassesTheShippedContentAndFailsABrokenCopy) {
    const delve::testing::TempDir dir("delve-content-tool");
    // Only the data files are copied, without any art, and the untouched copy has to pass first.
    // Otherwise the failure below would prove nothing about the edit.
    for (const char* f :
         {"dataset.json", "floorDatabase.csv", "dropItemDatabase.csv", "statusDatabase.csv"})
        std::filesystem::copy_file(kData / f, dir / f);
    EXPECT_EQ(RunTool(dir.path()).first, 0);

    std::ifstream in(dir / "dataset.json");
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened again for writing.
    in.close();
    const std::string from = "\"key\":\"item380\"";
    // Changes the key but leaves the index at 380. That breaks two rules at once: no record is
    // called item380 any more, and item381 has an index that disagrees with its key. If the key
    // were not in the file, replace would throw.
    json.replace(json.find(from), from.size(), "\"key\":\"item381\"");
    std::ofstream(dir / "dataset.json") << json;
    const auto [code, text] = RunTool(dir.path());
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(Holds(text, "ItemDB: no record \"item380\""));
    EXPECT_TRUE(
        Holds(text, "ItemDB record \"item381\": field \"index\": is 380, the key says 381"));
}

}  // namespace
