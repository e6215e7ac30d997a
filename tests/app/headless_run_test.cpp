/*
 * Runs the built game headless as a separate process and judges it from outside, by its exit code,
 * its output and the files it leaves. The tests pass a data folder inside a temporary one, so what
 * one run saves can be picked up by a later run in the same test and by no other test. With
 * --report the standard output is parsed as JSON. Exit code 0 stands for a finished run, 2 for bad
 * arguments and 1 for a data folder already in use.
 */
#include <pthread.h>

#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/FolderLock.hpp"
#include "support/RunDelve.hpp"
#include "support/TempDir.hpp"

namespace {

using delve::testing::DelveRun;

DelveRun delve(const std::string& args) {
    return delve::testing::RunDelve(args);
}

class HeadlessRunTest : public ::testing::Test {
  protected:
    const delve::testing::TempDir tmp{"delve-run"};
    // Not there yet: the game makes its data folder on the first run.
    const std::filesystem::path dir = tmp / "data";
};

TEST_F(HeadlessRunTest, SecondRunContinuesFromWhatTheFirstSavedOnLeaving) {
    // Both runs use this same string, so the second finds the saves of the first.
    const std::string args = "--headless --seconds 5 --seed 3 --report --data-dir " + dir.string();
    const DelveRun first = delve(args);
    ASSERT_EQ(first.exitCode, 0);
    const auto a = nlohmann::json::parse(first.out);
    for (const char* key : {"DATA_STONE", "ITEM_LIST", "DATA_HERO", "DATA_COMMON"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / "savedata" / (std::string(key) + ".kvs"))) << key;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
    const auto b = nlohmann::json::parse(delve(args).out);
    // Equality is allowed because five seconds may pass without any gain.
    EXPECT_GE(b["heroExp"].get<int>(), a["heroExp"].get<int>());
    EXPECT_GE(b["coins"].get<int>(), a["coins"].get<int>());
}

TEST_F(HeadlessRunTest, LegacySaveWritesTheTwoFilesInstead) {
    ASSERT_EQ(delve("--headless --seconds 2 --legacy-save --data-dir " + dir.string()).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "itemSaveData"));
    EXPECT_TRUE(std::filesystem::exists(dir / "otherSaveData"));
    EXPECT_FALSE(std::filesystem::exists(dir / "savedata"));
}

TEST_F(HeadlessRunTest, SameSeedSameReport) {
    const auto run = [&](const std::string& sub) {
        // The two runs get separate folders, since a shared one would let the second start from
        // the saves of the first. The real time taken differs between runs even with equal seeds,
        // so it is dropped before the comparison.
        auto r = nlohmann::json::parse(
            delve("--headless --seconds 60 --seed 11 --report --data-dir " + (dir / sub).string())
                .out);
        r.erase("wallSeconds");
        return r;
    };
    EXPECT_EQ(run("a"), run("b"));
}

TEST_F(HeadlessRunTest, BadValuesExitWithTwo) {
    EXPECT_EQ(delve("--headless --seconds soon").exitCode, 2);
    EXPECT_EQ(delve("--frobnicate").exitCode, 2);
}

TEST_F(HeadlessRunTest, TerminationSavesFirstLikeClosingTheWindow) {
    // Held back from the start, the signal waits for the run's first frame instead of racing
    // its start-up; the shell passes the mask on to the game.
    sigset_t term;
    // Keeps the mask the test process had, so that it can be put back after the run and later
    // tests can receive the signal again.
    sigset_t old;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, &old);
    // The shell starts the game in the background, signals it through $! and waits, so its own
    // exit code becomes that of the game. For a process ended by SIGTERM, number 15, that is 128 +
    // 15 = 143. The run is given 100000 game seconds so that it can't plausibly finish before the
    // signal comes.
    const DelveRun run = delve("--headless --seconds 100000 --report --data-dir " + dir.string() +
                               " & kill -TERM $!; wait $!");
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    EXPECT_EQ(run.exitCode, 128 + SIGTERM);
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_LT(report["gameSeconds"].get<double>(), 100000);
    EXPECT_TRUE(std::filesystem::exists(dir / "savedata" / "ITEM_LIST.kvs"));
}

TEST_F(HeadlessRunTest, ASecondGameOnTheSameDataFolderIsRefused) {
    std::string error;
    // The test process holds the lock itself and keeps it in this variable while the game tries to
    // start.
    const auto held = engine::FolderLock::Acquire(dir, error);
    ASSERT_TRUE(held) << error;
    const DelveRun second = delve("--headless --seconds 1 --data-dir " + dir.string());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("another Delve is already running on the data folder"),
              std::string::npos)
        << second.err;
    // The refusal has to come before anything is saved into a folder that another game owns.
    EXPECT_FALSE(std::filesystem::exists(dir / "savedata"));
    EXPECT_FALSE(engine::FolderLock::Acquire(dir, error)) << "one claim per folder, even here";
}

}  // namespace
