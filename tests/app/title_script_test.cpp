/*
 * Starts the built program as a separate process with a script of timed taps, then reads the JSON
 * report it prints. run() does the whole round trip, and the tests look only at the scene reached
 * and the texts shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunDelve.hpp"
#include "support/TempDir.hpp"

namespace {

// The built binary, headless from the title, driven by a script as a player would.
class TitleScriptTest : public ::testing::Test {
  protected:
    nlohmann::json run(const std::string& script, const std::string& scene = "title") {
        const auto file = dir / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the program starts.
        std::ofstream(file) << script;
        const auto r = delve::testing::RunDelve("--headless --report --lang en --scene " + scene +
                                                " --script " + file.string() + " --data-dir " +
                                                (dir / "data").string());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // After a failed run the empty object makes the caller's comparisons fail, where parsing
        // broken output would throw.
        return r.exitCode == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
    }

    const delve::testing::TempDir dir{"delve-title"};
};

TEST_F(TitleScriptTest, StartReachesTheGameAndTheTutorialLeadsBothWays) {
    EXPECT_EQ(run("0.5 tap startBtn\n")["scene"], "main");
    EXPECT_EQ(
        run("0.5 tap howToBtn\n0.5 tap titleBtn\n0.5 tap howToBtn\n0.5 tap startBtn\n")["scene"],
        "main");
}

TEST_F(TitleScriptTest, TheTitleShowsItsButtonsAndVersion) {
    const auto report = run("0.2 speed 1\n");
    ASSERT_EQ(report["scene"], "title");
    std::map<std::string, std::string> shown;
    for (const auto& e : report["ui"])
        shown[e["path"].get<std::string>()] = e["text"].get<std::string>();
    // Matches a whole path or its last part: "a/startBtn" is found as "startBtn", "a/xstartBtn" is
    // not.
    auto find = [&shown](const std::string& name) -> std::string {
        for (const auto& [path, text] : shown) {
            if (path == name || path.ends_with("/" + name)) return text;
        }
        return "(absent)";
    };
    EXPECT_EQ(find("startBtn"), "Start");
    EXPECT_EQ(find("howToBtn"), "How to play");
    EXPECT_EQ(find("privacyBtn"), "Privacy policy");
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(find("verText").rfind("ver ", 0), 0u);
    EXPECT_EQ(find("loadingPnl"), "(absent)") << "hidden until the game starts";
}

}  // namespace
