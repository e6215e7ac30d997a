/*
 * Feeds argument lists to the command line parser and checks either the fields of the result or
 * the text of the refusal. The parser returns an optional: on success the tests read the mode,
 * numbers and paths from it, and on failure they read the reason from the error string passed in
 * beside the arguments. The accepted cases come first and fix the defaults and limits, then a
 * table of bad inputs probes just outside those limits.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/CommandLine.hpp"

namespace {

// The list is taken by value so that a test can write it in braces at the call.
std::optional<delve::CommandLine> parse(std::vector<std::string> args, std::string& error) {
    return delve::ParseCommandLine(args, error);
}

TEST(CommandLineTest, HeadlessRunWithEveryOption) {
    std::string error;
    // The bare flags are mixed in with options that take a value. --report is followed directly by
    // --data-dir, so a parser that took the next word as its value would lose the folder.
    const auto cl = parse({"--headless", "--seconds", "1800", "--seed", "7", "--speed", "2",
                           "--report", "--data-dir", "/tmp/d", "--lang", "ko", "--legacy-save"},
                          error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->mode, delve::CommandLine::Mode::headless);
    EXPECT_DOUBLE_EQ(cl->seconds, 1800);
    EXPECT_EQ(cl->seed, 7U);
    EXPECT_FLOAT_EQ(cl->speed, 2);
    EXPECT_TRUE(cl->report);
    EXPECT_EQ(*cl->dataDir, "/tmp/d");
    EXPECT_EQ(*cl->lang, "ko");
    EXPECT_TRUE(cl->legacySave);
}

TEST(CommandLineTest, AScriptStandsInForTheSecondsOfAHeadlessRun) {
    std::string error;
    const auto cl = parse({"--headless", "--script", "s.txt", "--scene", "title"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->mode, delve::CommandLine::Mode::headless);
    // A script may replace the length of the run, so the missing --seconds has to stay visible as
    // not given.
    EXPECT_FALSE(cl->secondsGiven);
    EXPECT_EQ(*cl->script, "s.txt");
    // Which scenes exist is known only once they are registered.
    EXPECT_EQ(*cl->scene, "title");
}

TEST(CommandLineTest, AScreenshotTakesAnyShapeWithinRange) {
    // 200 and 4096 are accepted here, while 199 and 4097 are refused in the table of bad input
    // below, which pins both ends of the range as inclusive.
    for (const auto& [text, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"600x800", 600, 800}, {"450x1050", 450, 1050}, {"200x4096", 200, 4096}}) {
        std::string error;
        const auto cl = parse({"--screenshot", "a.png", "--size", text}, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->width, w);
        EXPECT_EQ(cl->height, h);
    }
    std::string error;
    // Without --size the picture falls back to 540 by 960.
    const auto plain = parse({"--screenshot", "a.png"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->width, 540);
    EXPECT_EQ(plain->height, 960);
}

TEST(CommandLineTest, BadInputIsRefusedWithAClearReason) {
    // The second string of a pair is a fragment of the message, so the wording around it may
    // change. 1e-30 is above zero and still refused, so the lower limit of the speed is not merely
    // zero. The 5000 nines are a number too large for a double.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--headless"}, "--headless needs --seconds N"},
        {{"--headless", "--seconds", "ten"}, "--seconds must be"},
        {{"--headless", "--seconds", "-1"}, "--seconds must be"},
        {{"--headless", "--seconds", "5", "--speed", "0"}, "--speed must be"},
        {{"--headless", "--seconds", "5", "--speed", "1e-30"}, "--speed must be"},
        {{"--headless", "--seconds", "5", "--speed", "1000"}, "--speed must be"},
        {{"--headless", "--seconds", "0"}, "--seconds must be"},
        {{"--headless", "--seconds", "1e19"}, "--seconds must be"},
        {{"--headless", "--seconds", std::string(5000, '9')}, "--seconds must be"},
        {{"--lang", "fr"}, "--lang must be one of"},
        {{"--headless", "--script", ""}, "--script needs a file"},
        {{"--screenshot"}, "needs a value"},
        {{"--seed", "4"}, "belong to --headless"},
        {{"--size", "600x800"}, "--size belongs to --screenshot"},
        {{"--headless", "--seconds", "5", "--size", "600x800"}, "--size belongs to"},
        {{"--screenshot", "a.png", "--size", "600"}, "--size must be WxH"},
        {{"--screenshot", "a.png", "--size", "600x"}, "--size must be WxH"},
        {{"--screenshot", "a.png", "--size", "x800"}, "--size must be WxH"},
        {{"--screenshot", "a.png", "--size", "-600x800"}, "--size must be WxH"},
        {{"--screenshot", "a.png", "--size", "199x800"}, "--size must be WxH"},
        {{"--screenshot", "a.png", "--size", "600x4097"}, "--size must be WxH"},
        {{"--screenshot", "a.png", "--size", "600X800"}, "--size must be WxH"},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args.front();
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_LT(error.size(), 200u) << "a value is cut, not echoed whole";
    }
}

}  // namespace
