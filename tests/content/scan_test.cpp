/*
 * Checks the one-pass reader ScanDataSet against the tree parser ParseDataSetTree. One test reads
 * the real dataset.json from the source data directory, the other a table of small JSON texts made
 * by adding to or editing one minimal data set. Each table entry states whether the quick reader
 * must return a value. Where it does, the tree has to accept the same text and yield equal items,
 * enemies and texts. Where it gives up, the test stops there, so the tree's own verdict on such a
 * text is not looked at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/BuildPaths.hpp"
#include "core/data/ContentError.hpp"
#include "core/data/DataSetLoader.hpp"
#include "core/data/DataSetScan.hpp"
#include "engine/platform/FileIO.hpp"

namespace {

// Agreement is judged on these three record lists only, so a further list added to DataSet has to
// be compared here too, or differences in it go unnoticed.
bool SameRecords(const delve::DataSet& a, const delve::DataSet& b) {
    return a.items() == b.items() && a.enemies() == b.enemies() && a.texts() == b.texts();
}

// The tree reader's verdict: its data set, or nullopt for a text it rejects.
std::optional<delve::DataSet> TreeRead(const std::string& text) {
    // Only ContentError counts as a rejection. Any other exception leaves this function and fails
    // the test.
    try {
        return delve::ParseDataSetTree(text, "dataset.json");
    } catch (const delve::ContentError&) {
        return std::nullopt;
    }
}

TEST(DataSetScan, ReadsTheShippedDataSetAsTheTreeDoes) {
    const auto file = engine::ReadWholeFile(std::filesystem::path(delve::build::SourceDataDir()) /
                                            "dataset.json");
    ASSERT_EQ(file.status, engine::ReadStatus::ok);
    const auto quick = delve::ScanDataSet(file.bytes);
    ASSERT_TRUE(quick.has_value()) << "the shipped data set fell back to the slow reader";
    EXPECT_TRUE(SameRecords(*quick, delve::ParseDataSetTree(file.bytes, "dataset.json")));
    // Two readers that both returned next to nothing would still agree, so the size is checked as
    // well.
    EXPECT_GT(quick->items().size(), 300u);
}

// The text ends without a comma after "des", so whatever WithItem puts behind it has to start with
// one.
const std::string kItemFields =
    R"("index":7,"rare":0,"lv":0,"num":1,"price":1,"hp":0,"exp":0,"food":0,)"
    R"("lvuplmt":0,"evoto":0,"atkl":0,"atkh":0,"defl":0,"defh":0,"menu":1,"countable":1,)"
    R"("eqflg":0,"scflg":0,"actv":1,"tag":"","cat":"","sort":"a","img":"potion_1","fx1":"",)"
    R"("fx2":"","type":"potion","name":["a","b"],"des":[])";

// A data set with one item whose "key" and "atkf" come last, after `extra`.
std::string WithItem(const std::string& extra, const std::string& atkf = "0.5",
                     const std::string& key = R"("item7")") {
    // The arguments are pasted in as raw JSON: `extra` is empty or begins with a comma, and `key`
    // brings its own quotes. That lets a case pass 1e999 or an escaped key that no typed value
    // could express.
    return R"({"ItemDB":[{)" + kItemFields + extra + R"(,"atkf":)" + atkf + R"(,"key":)" + key +
           R"(}],"EnemyDB":[{"key":"enm1","index":1,"tag":"","image":"bat_1",)"
           R"("stats":[1,2,3,4,5,6,7,-8],"rate":[0.25,1],"name":[]}],"LangDB":[]})";
}

// The same with the first `from` replaced by `to`.
std::string Edited(const std::string& from, const std::string& to) {
    // If `from` is not found, find gives npos and replace throws std::out_of_range, so an edit
    // that no longer matches cannot quietly test the unedited text. The item stands before the
    // enemy, so a field both have, such as "tag", is changed in the item.
    std::string s = WithItem("");
    s.replace(s.find(from), from.size(), to);
    return s;
}

struct ScanCase {
    const char* what;
    std::string text;
    // False means only that ScanDataSet returns nothing; the tree may still accept the text.
    bool quick;  // whether the one-pass reader takes it
};

void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << c.what;
}

class ScanAgrees : public ::testing::TestWithParam<ScanCase> {};

// Whatever the quick reader accepts, the tree reads the same; whatever it gives up on goes
// to the tree, which then decides alone.
TEST_P(ScanAgrees, WithTheTreeOrGivesUp) {
    const auto quick = delve::ScanDataSet(GetParam().text);
    // This works both ways: it catches a quick reader that accepts too much and one that falls
    // back on text it ought to handle.
    ASSERT_EQ(quick.has_value(), GetParam().quick);
    if (!quick) return;
    const auto tree = TreeRead(GetParam().text);
    ASSERT_TRUE(tree.has_value()) << "the quick reader took a text the tree rejects";
    EXPECT_TRUE(SameRecords(*quick, *tree));
}

// The substr(1) calls drop the opening brace of WithItem's text so that another list can be put in
// front of "ItemDB". The price cases sit on the edge of a 32-bit int: -2147483648 still fits,
// 2147483648 is one too many. A repeated "price" is made by appending a second one after the field
// already in kItemFields.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanAgrees,
    ::testing::Values(
        ScanCase{"fields in any order", WithItem(""), true},
        ScanCase{"unknown fields of every kind skipped",
                 WithItem(R"(,"note":{"a":[1,-2.5e3,true,false,null,{}],"b":"x"},"z":[])"), true},
        ScanCase{"extra lists beside the three",
                 R"({"Other":[1,{"k":[]}],)" + WithItem("").substr(1), true},
        ScanCase{"white space everywhere",
                 " \n{ \"ItemDB\" :\t[ ] ,\r\n\"EnemyDB\":[ ],\"LangDB\" : [ ] } \n", true},
        ScanCase{"escapes and every UTF-8 length",
                 Edited(R"("tag":"")",
                        "\"tag\":\"a\\\"b\\\\c\\/"
                        "d\\b\\f\\n\\r\\t\x7f\xc3\xa9\xe8\xaa\x9e\xf0\x9f\x98\x80\""),
                 true},
        ScanCase{"a whole number where any number goes", WithItem("", "2"), true},
        ScanCase{"an exponent", WithItem("", "-1.25E-2"), true},
        ScanCase{"minus zero", WithItem("", "-0"), true},
        ScanCase{"the lowest int", Edited(R"("price":1)", R"("price":-2147483648)"), true},
        ScanCase{"a whole number past int", Edited(R"("price":1)", R"("price":2147483648)"), false},
        ScanCase{"a fraction where a whole number goes", Edited(R"("price":1)", R"("price":1.0)"),
                 false},
        ScanCase{"a repeated field, which the tree reads as the last one",
                 WithItem(R"(,"price":5)"), false},
        ScanCase{"a \\u escape", WithItem("", "0.5", R"("item\u0037")"), false},
        ScanCase{"a field name with an escape", Edited(R"("des")", R"("d\u0065s")"), false},
        ScanCase{"a number too long for a quick whole number", WithItem("", "1234567890123456789"),
                 false},
        ScanCase{"a number too large for a double", WithItem("", "1e999"), false},
        ScanCase{"an overlong UTF-8 form", WithItem(",\"x\":\"\xc0\x80\""), false},
        ScanCase{"a UTF-16 surrogate in UTF-8", WithItem(",\"x\":\"\xed\xa0\x80\""), false},
        ScanCase{"a code point past U+10FFFF", WithItem(",\"x\":\"\xf4\x90\x80\x80\""), false},
        ScanCase{"a cut UTF-8 sequence", WithItem(",\"x\":\"\xe8\xaa\""), false},
        ScanCase{"a raw control character", WithItem(",\"x\":\"a\tb\""), false},
        ScanCase{"a byte order mark", "\xef\xbb\xbf" + WithItem(""), false},
        ScanCase{"text after the object", WithItem("") + " x", false},
        ScanCase{"a list given twice", R"({"LangDB":[],)" + WithItem("").substr(1), false},
        ScanCase{"nesting deeper than any data set",
                 WithItem(",\"x\":" + std::string(100, '[') + std::string(100, ']')), false},
        ScanCase{"a missing field", Edited(R"("hp":0,)", ""), false},
        ScanCase{"an empty key", WithItem("", "0.5", R"("")"), false},
        ScanCase{"an unclosed list", R"({"ItemDB":[)", false}));

}  // namespace
