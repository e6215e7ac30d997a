/*
 * Runs the built game on small scripts and checks the whole path from script file to exit code and
 * report. A helper writes the script, starts the game headless and returns what it printed. Three
 * outcomes are told apart: 0 when the script ran to its end, 3 when it broke off during play, and
 * 2 when it was refused before play began. Faults are expected on standard error with the number
 * of the script line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunDelve.hpp"
#include "support/TempDir.hpp"

namespace {

using delve::testing::RunDelve;

// The built binary driven by a script file in a fresh data folder.
class ScriptRunTest : public ::testing::Test {
  protected:
    // Writes `text` as the script and runs delve headless on it with `args`.
    delve::testing::DelveRun run(const std::string& text, const std::string& args = "") {
        // The script file is overwritten by a later call in the same test, while the data folder
        // is kept, so later runs start from the saves of earlier ones.
        const auto file = dir / "script.txt";
        // The temporary stream closes at the end of the statement, so the game reads the complete
        // script.
        std::ofstream(file) << text;
        return RunDelve("--headless --report --data-dir " + (dir / "data").string() + " --script " +
                        file.string() + " " + args);
    }

    const delve::testing::TempDir dir{"delve-script"};
};

TEST_F(ScriptRunTest, RunsTheActionsThenASecondMoreAndReportsTheScreen) {
    const auto r =
        run("# open the inventory, then hurry\n0.5 tap footerBtn1\n1 speed 2\n", "--lang en");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["scene"], "main");
    EXPECT_EQ(report["openPanel"], "itemPnl");
    // A real second at 1x up to the speed change, then the closing second at 2x.
    EXPECT_NEAR(report["gameSeconds"].get<double>(), 3.0, 0.1);
    // Points into the report, which must therefore stay alive and unchanged while the pointer is
    // used.
    const nlohmann::json* footer = nullptr;
    for (const auto& e : report["ui"]) {
        ASSERT_TRUE(e["path"].is_string() && e["text"].is_string() &&
                    e["interactable"].is_boolean())
            << e;
        // The slash in front makes the last part of the path match as a whole, so a name that
        // merely ends in footerBtn1 does not count.
        if (e["path"].get<std::string>().ends_with("/footerBtn1")) footer = &e;
    }
    ASSERT_NE(footer, nullptr) << report["ui"];
    EXPECT_EQ((*footer)["text"], "Items");
    EXPECT_TRUE((*footer)["interactable"].get<bool>());
    // A path from the report taps the same object.
    EXPECT_EQ(run("0.5 tap " + (*footer)["path"].get<std::string>() + "\n").exitCode, 0);
}

TEST_F(ScriptRunTest, AMissingTargetStopsTheRunWithThree) {
    const auto r = run("0.2 tap footerBtn1\n\n0.4 tap noSuchBtn\n5 speed 1\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("line 3: tap \"noSuchBtn\" is missing"), std::string::npos) << r.err;
    const auto hidden = run("0.2 tap itemActionPnl/useBtn\n");
    EXPECT_EQ(hidden.exitCode, 3);
    EXPECT_NE(hidden.err.find("line 1: tap \"itemActionPnl/useBtn\" is hidden"), std::string::npos)
        << hidden.err;
    // The run still ends as leaving the game does: saved, and reported.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "savedata"));
    // This is the report of the first run, which broke off at 0.4 s. A result under one second
    // shows that neither the closing second nor the wait for the last action took place.
    EXPECT_LT(nlohmann::json::parse(r.out)["gameSeconds"].get<double>(), 1.0);

    // The limit of 5 seconds ends the run long before the action at 30, and an action left over
    // counts as a failure too.
    const auto cut = run("1 speed 2\n30 speed 1\n", "--seconds 5");
    EXPECT_EQ(cut.exitCode, 3);
    EXPECT_NE(cut.err.find("line 2 was not reached"), std::string::npos) << cut.err;
}

TEST_F(ScriptRunTest, WhatCannotRunIsRefusedWithTwoBeforeTheGameStarts) {
    // In the first case a valid line comes before the faulty one, so the script has to be checked
    // as a whole before its first action runs.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0.5 speed 2\n1 tap\n", "line 2: tap takes a name"},
        {"1 shot main.png\n", "line 1: shot needs a picture"},
        {"1 debug makeMeRich\n", "line 1: unknown developer command \"makeMeRich\""},
        {"1 debug AddExp lots\n", "line 1: developer command \"AddExp\" needs a whole number"},
        {"1 debug manyGoldStone 5\n", "line 1: developer command \"manyGoldStone\" takes no"},
    };
    for (const auto& [text, says] : cases) {
        const auto r = run(text);
        EXPECT_EQ(r.exitCode, 2) << text;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        // The helper asks for a report, so empty output shows that the game did not get as far as
        // playing.
        EXPECT_TRUE(r.out.empty()) << text;
    }
    // The script is valid here and the scene is at fault. The message also has to name a scene
    // that exists.
    const auto scene = run("1 speed 2\n", "--scene dungeon");
    EXPECT_EQ(scene.exitCode, 2);
    EXPECT_NE(scene.err.find("unknown scene \"dungeon\""), std::string::npos) << scene.err;
    EXPECT_NE(scene.err.find("main"), std::string::npos) << scene.err;
}

}  // namespace
