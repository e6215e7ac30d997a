/*
 * Loads the content files and checks both what is read and how errors are worded. The first tests
 * load the minimal fixture folder and look at values, lookups and fallbacks. The error tests feed
 * broken text straight to the parsers and expect a ContentError that names the file and the place,
 * down to field or column. Each broken case carries the fragments its message must hold, so the
 * wording around them may change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "ContentTestSupport.hpp"
#include "core/data/Content.hpp"
#include "core/data/ContentError.hpp"
#include "core/data/DataSetLoader.hpp"
#include "core/data/RowTableLoader.hpp"
#include "support/TempDir.hpp"
#include "support/TestPaths.hpp"

namespace {

using delve::testing::Holds;

const std::filesystem::path kMinimal =
    std::filesystem::path(delve::test::FixturesDir()) / "content/minimal";

TEST(ContentLoader, ReadsEveryFileOfTheFixtureFolder) {
    const delve::Content c = delve::LoadContent(kMinimal);
    ASSERT_EQ(c.dataSet.items().size(), 3u);
    const delve::ItemDBData& potion = c.dataSet.items()[1];
    EXPECT_EQ(potion.price, 30);
    EXPECT_FLOAT_EQ(potion.atkf, 0.5f);
    // Entry 3 is traditional Chinese, in the order ja, en, zhcn, zhtw, ko.
    EXPECT_EQ(potion.name[3], "藥水");
    const delve::EnemyDBData& slime = c.dataSet.enemies()[0];
    EXPECT_EQ(slime.stats[delve::kStatDef], 4);
    EXPECT_FLOAT_EQ(slime.rate[delve::kRateAtkFrq], 2.4f);
    EXPECT_EQ(c.tables.floorDB.param.size(), 1u);
    ASSERT_EQ(c.tables.dropItemDB.param.size(), 1u);  // CRLF line ends
    EXPECT_EQ(c.tables.dropItemDB.param[0].potion1, 1);
    // In a drop cell -1 means that nothing drops, so it has to be read as a value and not refused.
    EXPECT_EQ(c.tables.dropItemDB.param[0].mat3, -1);
    ASSERT_EQ(c.tables.statusDB.param.size(), 3u);  // trailing blank line ignored
    EXPECT_EQ(c.tables.statusDB.param[2].exp, 80);
}

TEST(ContentLoader, LookupsAreExactCaseSensitiveAndFirstMatch) {
    const delve::Content c = delve::LoadContent(kMinimal);
    const delve::DataSet& d = c.dataSet;
    ASSERT_NE(d.GetItem("item0"), nullptr);
    EXPECT_EQ(d.GetItem("item0")->index, 0);
    // Keys are compared as text, so "item00" is not taken for item 0.
    EXPECT_EQ(d.GetItem("item00"), nullptr);
    EXPECT_EQ(d.GetItem("Item0"), nullptr);
    EXPECT_EQ(d.GetItem("enm0"), nullptr);  // the schemas do not mix
    ASSERT_NE(d.GetItem("item1"), nullptr);
    EXPECT_EQ(d.GetItem("item1"), &d.items()[1]);  // a repeated key finds the first record
    EXPECT_EQ(d.GetEnemy("enm0")->image, "slime_1");
    EXPECT_EQ(d.GetEnemy("enm1"), nullptr);
}

TEST(ContentLoader, TextLookupFallsBackToTheKey) {
    const delve::Content c = delve::LoadContent(kMinimal);
    EXPECT_EQ(c.dataSet.Text("UI_LvUp", 3), "{0}級");
    EXPECT_EQ(c.dataSet.Text("UI_Missing", 1), "UI_Missing");
    EXPECT_EQ(c.dataSet.Text("UI_Short", 1), "Short");
    EXPECT_EQ(c.dataSet.Text("UI_Short", 4), "UI_Short");  // list shorter than the language
}

// A complete item that the parser accepts, so that each case can break one thing in it. Replace
// looks for these exact fragments, so changing the spelling or the order of fields here affects
// the cases below.
const std::string kItem =
    R"({"key":"item7","index":7,"rare":0,"lv":0,"num":1,"price":1,"hp":0,"exp":0,"food":0,)"
    R"("lvuplmt":0,"evoto":0,"atkl":0,"atkh":0,"defl":0,"defh":0,"menu":1,"countable":1,"eqflg":0,)"
    R"("scflg":0,"actv":1,"atkf":0,"tag":"","cat":"","sort":"a","img":"potion_1","fx1":"","fx2":"",)"
    R"("type":"potion","name":["a","b","c","d","e"],"des":["a","b","c","d","e"]})";

// An empty argument gives an empty list, so a case can concern items alone or enemies alone.
std::string DataSetWith(const std::string& item, const std::string& enemy = "") {
    return R"({"ItemDB":[)" + item + R"(],"EnemyDB":[)" + enemy + R"(],"LangDB":[]})";
}

// Changes the first occurrence only. If the fragment is absent, find returns npos and replace
// throws, so a case cannot go on with an unbroken record.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    s.replace(s.find(from), from.size(), to);
    return s;
}

struct BadDataSet {
    std::string text;
    std::vector<std::string> mentions;  // every one must be in the message
};

// A case shows in listings and failures by what its message must mention.
template <class Bad>
requires requires(const Bad& c) {
    c.mentions;
}
// GoogleTest finds PrintTo by the namespace of the argument, so it has to stay beside the types it
// prints. The constraint lets it serve both BadDataSet and BadTable and leaves other types alone.
void PrintTo(const Bad& c, std::ostream* out) {
    for (const std::string& m : c.mentions)
        *out << "[" << m << "]";
}

class DataSetErrors : public ::testing::TestWithParam<BadDataSet> {};

TEST_P(DataSetErrors, NameTheFileTheRecordAndTheField) {
    try {
        // If the parser accepts the text, FAIL ends the test. An exception of another type is not
        // caught here and fails it as well.
        delve::ParseDataSet(GetParam().text, "dataset.json");
        FAIL() << "accepted a broken data set";
    } catch (const delve::ContentError& e) {
        for (const std::string& m : GetParam().mentions)
            EXPECT_TRUE(Holds(e.what(), m));
    }
}

// The price is removed together with its comma, so the text remains valid JSON and the complaint
// is about the field. A fraction such as 1.5 is refused like a word. Without a key the record is
// named by its place, "ItemDB element 0". The enemy has 7 stats where 8 are needed. The number
// 1e999 is too large for a double and counts as invalid JSON.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataSetErrors,
    ::testing::Values(
        BadDataSet{DataSetWith(Replace(kItem, R"("price":1,)", "")),
                   {"dataset.json", "ItemDB record \"item7\"", "field \"price\"", "missing"}},
        BadDataSet{DataSetWith(Replace(kItem, R"("price":1)", R"("price":"cheap")")),
                   {"item7", "field \"price\"", "whole number"}},
        BadDataSet{DataSetWith(Replace(kItem, R"("price":1)", R"("price":1.5)")),
                   {"item7", "field \"price\"", "whole number"}},
        BadDataSet{
            DataSetWith(Replace(kItem, R"("name":["a","b","c","d","e"])", R"("name":"abc")")),
            {"item7", "field \"name\"", "list of texts"}},
        BadDataSet{DataSetWith(Replace(kItem, R"("key":"item7",)", "")),
                   {"ItemDB element 0", "field \"key\""}},
        BadDataSet{DataSetWith("", R"({"key":"enm3","index":3,"tag":"","image":"slime_1",)"
                                   R"("stats":[1,2,3,4,5,6,7],"rate":[1,0],"name":[]})"),
                   {"EnemyDB record \"enm3\"", "field \"stats\"", "8 whole numbers"}},
        BadDataSet{R"({"ItemDB":[],"EnemyDB":[]})", {"dataset.json", "\"LangDB\"", "missing"}},
        BadDataSet{R"({"ItemDB":[)", {"dataset.json", "not valid JSON"}},
        BadDataSet{R"({"ItemDB":[1e999]})", {"dataset.json", "not valid JSON", "overflow"}}));

struct BadTable {
    std::string text;
    std::vector<std::string> mentions;
};

class TableErrors : public ::testing::TestWithParam<BadTable> {};

// Works like the data set test above, with the floor table standing for the CSV parsers.
TEST_P(TableErrors, NameTheFileTheLineAndTheColumn) {
    try {
        delve::ParseFloorDatabase(GetParam().text, "floorDatabase.csv");
        FAIL() << "accepted a broken table";
    } catch (const delve::ContentError& e) {
        for (const std::string& m : GetParam().mentions)
            EXPECT_TRUE(Holds(e.what(), m));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableErrors,
    ::testing::Values(
        BadTable{"lv,low,high,boss1,boss2\n0,0,2,300,300\n1,3,x5,301,301\n",
                 {"floorDatabase.csv", "line 3 (row 1)", "column \"high\"", "\"x5\""}},
        BadTable{"lv,low,high,boss1,boss2\n0,0,2,300\n", {"line 2 (row 0)", "4 cells, needs 5"}},
        BadTable{"lv,low,high,boss2,boss1\n",
                 {"line 1", "header must be \"lv,low,high,boss1,boss2\""}},
        BadTable{"lv,low,high,boss1,boss2\n0,0,,300,300\n", {"column \"high\"", "\"\""}},
        BadTable{"", {"floorDatabase.csv", "header"}}));

TEST(ContentLoader, MissingFileIsNamed) {
    const delve::testing::TempDir dir("delve-no-content");
    try {
        // The folder is empty, and the message has to name dataset.json, the file that could not
        // be read.
        delve::LoadContent(dir.path());
        FAIL() << "loaded a folder without content";
    } catch (const delve::ContentError& e) {
        EXPECT_TRUE(Holds(e.what(), "dataset.json: cannot be read"));
    }
}

}  // namespace
