/*
 * Drives the title, tutorial and main scenes inside the test process and checks how the game moves
 * between them. The tests open a scene, tap a button, press a key or call a manager directly, then
 * run frames until the wanted scene is on screen. Input and scene changes take effect as frames
 * are stepped, so the order of act, step and check matters. Some checks sit on purpose between the
 * act and the next frame, to prove that something has happened already.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.hpp"
#include "app/title/TitleMgr.hpp"
#include "app/title/howToPlay.hpp"
#include "core/GameMgr.hpp"
#include "engine/ui/KeyInput.hpp"
#include "engine/ui/Slider.hpp"
#include "save/SaveStore.hpp"

namespace {

using delve::GameMgr;

class SceneFlowTest : public delve::testing::ShellFixture {
  public:
    GameMgr& game() { return *GameMgr::Inst(); }
    engine::Slider& bar() { return *object("progressBar").GetComponent<engine::Slider>(); }
    // Opens a store of its own on the data folder, so the number comes from disk and not from the
    // running game. Its log is separate too, which keeps reading out of the engine's log.
    int storedStones() {
        engine::Log quiet;
        delve::SaveStore store(dataDir(), quiet);
        return store.loadData("DATA_STONE", -1).value;
    }
};

TEST_F(SceneFlowTest, StartShowsTheOverlayAtOnceAndTheBarNeverPassesNineTenthsBeforeTheSwitch) {
    Open("title");
    EXPECT_FALSE(object("loadingPnl").activeSelf());
    tap("startBtn");
    EXPECT_TRUE(object("loadingPnl").activeInHierarchy()) << "shown in the frame of the tap";
    std::vector<float> seen{bar().value()};
    // The limit of 100 values ends the loop if the switch never comes, and the assertion after it
    // then fails instead of the test hanging.
    while (sceneName() == "title" && seen.size() < 100) {
        step();
        // The name is checked again because the step may have switched scenes, and the title's bar
        // is gone once that happens.
        if (sceneName() == "title") seen.push_back(bar().value());
    }
    ASSERT_EQ(sceneName(), "main");
    for (const float v : seen)
        EXPECT_LE(v, 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    // Exact comparison works because the bar is set to rest at this very value. At 30 frames a
    // second 0.2 s makes 6 frames, and up to 8 are let through for the frames at either end.
    const auto rests = std::count(seen.begin(), seen.end(), 0.9f);
    EXPECT_GE(rests, 6) << "0.2 s at 0.9 is six frames at 30 per second";
    EXPECT_LE(rests, 8);
}

TEST_F(SceneFlowTest, ASecondPressWhileLoadingDoesNotStartOver) {
    Open("title");
    tap("startBtn");
    step(3);
    auto* mgr = scene().FindObjectOfType<delve::TitleMgr>();
    // Both calls arrive while the first load is under way. If the second one were obeyed, the flow
    // would end in the tutorial and the wait below would fail.
    mgr->loadMain();
    mgr->howToPlay();
    EXPECT_TRUE(stepUntil("main", 10)) << "the first load goes on undisturbed";
}

TEST_F(SceneFlowTest, EnterOnTheTitleStartsTheGameAndTheBackKeyLeavesIt) {
    Open("title");
    EXPECT_TRUE(scene().system<engine::KeyInput>().backButtonLeavesApp);
    // The press is only recorded here and takes effect in the step that follows.
    scene().system<engine::KeyInput>().Press(engine::Key::submit);
    step();
    EXPECT_TRUE(object("loadingPnl").activeInHierarchy());
    EXPECT_TRUE(stepUntil("main"));
}

TEST_F(SceneFlowTest, VersionLabelReadsVerAndTheVersion) {
    // Set before the scene opens, because the label is read straight afterwards with no frame in
    // between.
    platform().versionText = "1.0.3";
    Open("title");
    EXPECT_EQ(textOf("verText"), "ver 1.0.3");
}

TEST_F(SceneFlowTest, PrivacyButtonOpensTheConfiguredAddressAndStaysOnTheTitle) {
    config.settings.privacyPolicyUrl = "https://example.org/privacy";
    Open("title");
    tap("privacyBtn");
    step(5);
    EXPECT_EQ(sceneName(), "title");
    // Comparing the whole list also proves that one tap opened the address once, even after five
    // frames.
    EXPECT_EQ(platform().openedUrls, std::vector<std::string>{"https://example.org/privacy"});
}

// Every move between the scenes, each done the way the player or the game does it.
struct Move {
    std::string from;
    std::string what;
    // Receives the fixture as an argument, so the lambdas in the table need no capture.
    std::function<void(SceneFlowTest&)> act;
    std::string to;
};

TEST_F(SceneFlowTest, EveryMoveOfTheFlowReachesItsScene) {
    const std::vector<Move> moves = {
        {"title", "start button", [](SceneFlowTest& t) { t.tap("startBtn"); }, "main"},
        {"title", "how-to button", [](SceneFlowTest& t) { t.tap("howToBtn"); }, "howto"},
        {"howto", "start button", [](SceneFlowTest& t) { t.tap("startBtn"); }, "main"},
        {"howto", "title button", [](SceneFlowTest& t) { t.tap("titleBtn"); }, "title"},
        {"howto", "startGamePlay",
         [](SceneFlowTest& t) {
             t.scene().FindObjectOfType<delve::howToPlay>()->startGamePlay();
             t.step();
             EXPECT_TRUE(t.object("loadingPnl").activeInHierarchy()) << "overlay first";
         },
         "main"},
        {"howto", "back key",
         [](SceneFlowTest& t) {
             t.scene().system<engine::KeyInput>().Press(engine::Key::back);
             t.step();
         },
         "title"},
        {"main", "gotoTitle", [](SceneFlowTest& t) { t.game().gotoTitle(); }, "title"},
        {"main", "howToPlay", [](SceneFlowTest& t) { t.game().howToPlay(); }, "howto"},
    };
    // One engine serves the whole table, so the scenes are registered in the first round and
    // reused afterwards.
    bool registered = false;
    for (const Move& m : moves) {
        SCOPED_TRACE(m.from + " → " + m.what);
        if (!registered) RegisterScenes(engine().scenes(), config);
        registered = true;
        engine().scenes().LoadScene(m.from);
        // Lets the scene settle before the move. The assertion then makes sure that a move is not
        // credited to a scene that never opened.
        step(2);
        ASSERT_EQ(sceneName(), m.from);
        m.act(*this);
        EXPECT_TRUE(stepUntil(m.to)) << "still on " << sceneName();
    }
}

TEST_F(SceneFlowTest, GoingToTheTitleSavesBeforeTheTitleShowsAndResetsTheSpeed) {
    Open("main");
    game().addStone(25);
    game().changeGameSpeed(3.0f);
    // Read back from the game rather than taken as 25, since the hero may hold stones before the
    // addition.
    const int held = game().stoneNum;
    game().gotoTitle();
    // No frame has run since gotoTitle, so the save must have been written inside that call.
    EXPECT_EQ(storedStones(), held) << "written before the scene changes";
    step();
    EXPECT_EQ(sceneName(), "title");
    // The time scale belongs to the engine and outlives the scene, so the speed of 3 would
    // otherwise carry over into the title.
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
}

TEST_F(SceneFlowTest, AVisitToTheTutorialFromTheGameLosesNothing) {
    Open("main");
    game().addStone(40);
    const int held = game().stoneNum;
    game().howToPlay();
    ASSERT_TRUE(stepUntil("howto"));
    tap("startBtn");
    ASSERT_TRUE(stepUntil("main"));
    EXPECT_EQ(game().stoneNum, held);
}

TEST_F(SceneFlowTest, LeavingFromTheTitleSavesNothingAndLogsNoMissingManager) {
    Open("title");
    // The title has no game in progress, so leaving must neither create the save folder nor
    // complain in the log.
    delve::SaveBeforeLeaving(engine());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "savedata"));
    for (const auto& line : engine().log().lines())
        EXPECT_EQ(line.text.find("is nothing"), std::string::npos) << line.text;
}

}  // namespace
