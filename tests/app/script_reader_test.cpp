/*
 * Checks how script text is turned into a list of timed actions, without running any of them. A
 * reading holds either the actions in the order of their lines or an error with a line number and
 * a message. The first test walks through the accepted forms, and the table of malformed lines
 * pins what the message says about a fault. Whatever is wrong, the error must stay short and no
 * actions may be handed on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/ScriptReader.hpp"

namespace {

using delve::ReadScript;
using delve::ScriptAction;
using Kind = ScriptAction::Kind;

TEST(ScriptReader, ReadsEveryActionWithItsLineAndTime) {
    // The text mixes line ends, leading spaces, a tab and a comment behind an action, and its last
    // line has no line break. None of this may leak into a name or a value.
    const auto r = ReadScript(
        "# open the inventory and use the first potion\n"
        "\n"
        "0.5 tap footerBtn1\r\n"
        "  1\ttap itemActionPnl/useBtn   # the action panel's button\n"
        "2 slide restartSlider 12.5\n"
        "2 key back\n"
        "3 speed 3\n"
        "4 shot out/main.png\n"
        "5 debug manyGoldStone\n"
        "5 debug AddExp 100");
    ASSERT_FALSE(r.error) << r.error->message;
    // Ten lines, less the comment and the blank one, leave eight actions.
    ASSERT_EQ(r.actions.size(), 8U);
    const std::vector<Kind> kinds{Kind::tap,   Kind::tap,  Kind::slide, Kind::keyBack,
                                  Kind::speed, Kind::shot, Kind::debug, Kind::debug};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(r.actions[i].kind, kinds[i]) << i;
    EXPECT_EQ(r.actions[0].line, 3);
    EXPECT_DOUBLE_EQ(r.actions[0].at, 0.5);
    EXPECT_EQ(r.actions[1].target, "itemActionPnl/useBtn");
    EXPECT_EQ(r.actions[2].target, "restartSlider");
    EXPECT_FLOAT_EQ(r.actions[2].number, 12.5f);
    EXPECT_FLOAT_EQ(r.actions[4].number, 3.0f);
    EXPECT_EQ(r.actions[5].target, "out/main.png");
    // A developer command without an argument is told apart by an empty string.
    EXPECT_EQ(r.actions[6].argument, "");
    EXPECT_EQ(r.actions[7].target, "AddExp");
    // The argument stays text at this stage, and whether the command can use it is decided later.
    EXPECT_EQ(r.actions[7].argument, "100");
    EXPECT_EQ(r.actions[7].line, 10);
}

TEST(ScriptReader, NothingButCommentsIsAnEmptyScript) {
    for (const char* text : {"", "\n\n", "# nothing yet\n   # still nothing", " \t\r\n"}) {
        const auto r = ReadScript(text);
        EXPECT_FALSE(r.error) << text;
        EXPECT_TRUE(r.actions.empty()) << text;
    }
}

struct BadLine {
    const char* text;
    // Counted from 1, as an editor shows it.
    int line;
    // A piece of the message.
    const char* says;
};

TEST(ScriptReader, AMalformedLineIsNamedWithWhatIsWrong) {
    // The time has to be plain decimal: nan, inf and 0x10 are refused although the C library's
    // strtod would read them. 1e9 does read as a number, so it gets the message about the range
    // instead. Names of actions are matched with their case, hence the refusal of TAP.
    const std::vector<BadLine> cases{
        {"tap footerBtn1", 1, "\"tap\" is not a time"},
        {"1 tap ok\n-1 tap footerBtn1", 2, "is not a time"},
        {"nan tap a", 1, "is not a time"},
        {"inf tap a", 1, "is not a time"},
        {"1e9 tap a", 1, "from 0 to 100000"},
        {"0x10 tap a", 1, "is not a time"},
        {"1", 1, "an action should follow"},
        {"1 jump", 1, "unknown action \"jump\""},
        {"1 TAP a", 1, "unknown action"},
        {"1 tap", 1, "tap takes a name"},
        {"1 tap a b", 1, "tap takes a name"},
        {"1 tap itemPnl//useBtn", 1, "is not a name or a path"},
        {"1 tap /useBtn", 1, "is not a name or a path"},
        {"1 slide s", 1, "slide takes a name and a value"},
        {"1 slide s lots", 1, "\"lots\" is not a number"},
        {"1 key home", 1, "key takes \"back\""},
        {"1 key", 1, "key takes \"back\""},
        {"1 speed 0", 1, "speed must be above 0"},
        {"1 speed 101", 1, "speed must be above 0"},
        {"1 speed fast", 1, "speed must be"},
        {"1 shot", 1, "shot takes a file"},
        {"1 shot a.png b.png", 1, "shot takes a file"},
        {"1 debug", 1, "debug takes a command"},
        {"1 debug AddExp 1 2", 1, "debug takes a command"},
    };
    for (const BadLine& c : cases) {
        const auto r = ReadScript(c.text);
        // Stops the test here if there is no error, because the lines below read through it.
        ASSERT_TRUE(r.error) << c.text;
        EXPECT_EQ(r.error->line, c.line) << c.text;
        EXPECT_NE(r.error->message.find(c.says), std::string::npos)
            << c.text << " -> " << r.error->message;
        // Matters most for the case of two lines, where the first is valid: one bad line discards
        // the good ones before it as well.
        EXPECT_TRUE(r.actions.empty()) << c.text;
    }
}

TEST(ScriptReader, ARunawayWordIsCutShortInTheMessage) {
    // The long word stands where an action is expected, so it would be quoted in full as an
    // unknown action if the message did not cut it.
    const auto r = ReadScript("1 " + std::string(5000, 'x'));
    ASSERT_TRUE(r.error);
    EXPECT_LT(r.error->message.size(), 200U);
}

}  // namespace
