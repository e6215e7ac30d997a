/*
 * Tests what the player sees over time: the battle log, message box, notices, floating numbers and
 * the hero's gauges. Each test triggers a display, steps a counted number of frames and reads
 * texts, positions and opacity at those moments. A frame is 1/30 s, so the step counts are the
 * durations under test and must change together with them. Messages and notices are also run at a
 * raised time scale, which must not shorten them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiDraw.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/heroHpBar.hpp"
#include "ui/DmgNumCtrl.hpp"
#include "ui/NotifView.hpp"

namespace delve::testing {
namespace {

class Display : public DungeonScene {
  protected:
    void SetUp() override {
        Start();
        standStill();
        // Loading a new game may have logged lines, and these would disturb the frame counts
        // below.
        logPnl().clearLog();
        step(15);  // any line still being typed is written out
    }

    // The top line is the one that types itself out, so it can lag behind logStr[0].
    [[nodiscard]] std::string top() const { return logPnl().logTextList[0]->text; }

    // In pool order, which need not be the order in which the notices appeared.
    static std::vector<NotifView*> notices() {
        std::vector<NotifView*> on;
        for (const auto& n : battle().notifPool->allObj) {
            if (n && n->gameObject().activeSelf()) on.push_back(n.get());
        }
        return on;
    }
};

TEST_F(Display, ABurstOfLinesScrollsFasterWhileSixOrMoreWait) {
    for (int i = 1; i <= 8; ++i)
        logPnl().Log("line " + std::to_string(i));
    // The first shows at once, while it was the only one waiting: the next comes 0.1 s
    // (three frames) later. Then 0.05 s (two frames) apart while six or more wait, counted
    // before taking one, and 0.1 s again.
    const std::vector<std::pair<int, int>> shownAt = {{0, 1},  {2, 1},  {3, 2}, {4, 2},  {5, 3},
                                                      {6, 3},  {7, 4},  {9, 4}, {10, 5}, {13, 6},
                                                      {16, 7}, {18, 7}, {19, 8}};
    int frame = 0;
    for (auto [at, line] : shownAt) {
        // The table holds absolute frames, so just the difference is stepped; the first entry
        // steps none.
        step(at - frame);
        frame = at;
        EXPECT_EQ(logPnl().logStr[0], "line " + std::to_string(line)) << "frame " << at;
    }
    EXPECT_TRUE(logPnl().isWorking);
    // The routine waits out one more interval of three frames after the last line before it ends.
    step(3);
    EXPECT_FALSE(logPnl().isWorking) << "the routine ends once the queue is empty";
    // Only the last seven remain, newest first, and the lower lines show them at once.
    for (int i = 0; i < LogPnlCtrl::kHistory; ++i) {
        EXPECT_EQ(logPnl().logStr[static_cast<std::size_t>(i)], "line " + std::to_string(8 - i));
    }
    // The screen shows the newest lines of the history.
    const std::size_t last = logPnl().logTextList.size() - 1;
    // The lowest line is compared because the top one is still typing; it needs 12 frames in all.
    EXPECT_EQ(logPnl().logTextList[last]->text, logPnl().logStr[last]);
    step(12);
    EXPECT_EQ(top(), "line 8");
}

TEST_F(Display, TheTopLineTypesOutOverFourTenthsWithoutCuttingATag) {
    logPnl().Log("<#f00>abcdefghijkl");
    EXPECT_EQ(top(), "");
    // Twelve letters over 12 frames make one letter a frame. The colour tag is not counted and
    // appears whole.
    step(6);
    EXPECT_EQ(top(), "<#f00>abcdef") << "half the characters at half the time";
    // Frame 11 is still incomplete and frame 12 is full, which pins the duration from both sides.
    step(5);
    EXPECT_NE(top(), "<#f00>abcdefghijkl");
    step(1);
    EXPECT_EQ(top(), "<#f00>abcdefghijkl");
    // A new line stops the typing of the one before: the top never shows the old text.
    logPnl().Log("an older line, still typing");
    // One frame more than the scroll interval, so the next line is taken at once while this one is
    // still typing.
    step(4);
    logPnl().Log("new");
    // Runs past the 12 frames of typing, so a leftover of the older line would show up in one of
    // them.
    for (int i = 0; i < 14; ++i) {
        step();
        EXPECT_TRUE(std::string("new").starts_with(top())) << top();
    }
}

TEST_F(Display, ClearingMidBurstDropsTheRestButLetsTheTopLineFinish) {
    for (int i = 1; i <= 8; ++i)
        logPnl().Log("line " + std::to_string(i));
    step(5);
    ASSERT_EQ(logPnl().logStr[0], "line 3");
    // Clearing empties the history and the queue and stops the scrolling, but the typing runs
    // apart from these and finishes.
    logPnl().clearLog();
    EXPECT_FALSE(logPnl().isWorking);
    EXPECT_TRUE(logPnl().logQueue.empty());
    step(30);
    for (const std::string& entry : logPnl().logStr)
        EXPECT_EQ(entry, "");
    EXPECT_EQ(top(), "line 3") << "the typing already under way writes its line";
    logPnl().Log("after");
    EXPECT_EQ(logPnl().logStr[0], "after") << "a new routine starts at once";
    EXPECT_TRUE(logPnl().isWorking);
}

TEST_F(Display, AnInactiveLogDropsLines) {
    const std::size_t lines = logLines().size();
    logPnl().gameObject().SetActive(false);
    logPnl().Log("lost");
    logPnl().gameObject().SetActive(true);
    EXPECT_TRUE(logPnl().logQueue.empty());
    EXPECT_EQ(logPnl().logStr[0], "");
    // The journal records accepted lines, so a dropped one must not reach it either.
    EXPECT_EQ(logLines().size(), lines);
}

TEST_F(Display, AMessagePopsStaysAndLeavesOnRealTimeAtAnySpeed) {
    MsgPnlCtrl& msg = msgPnl();
    engine::Transform& box = msg.bgImg->transform();
    // At double speed a message on game time would be gone in half the frames.
    engine().time().timeScale = 2.0f;
    GameMgr::Inst()->showMessageBox("hello");
    EXPECT_TRUE(msg.gameObject().activeSelf());
    EXPECT_TRUE(msg.thisCG->blocksRaycasts);
    EXPECT_FLOAT_EQ(box.localScale().x, 0.8f);
    step(6);
    EXPECT_FLOAT_EQ(box.localScale().x, 1.0f) << "popped in 0.2 s";
    // Pop 0.2 s + stay 1.5 s + leave 0.4 s = 2.1 s of real time: 63 frames.
    step(45);
    EXPECT_NEAR(box.localPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(msg.thisCG->alpha, 1.0f, 1e-3f);
    step(6);
    EXPECT_GT(box.localPosition().y, 0.0f) << "sliding up";
    EXPECT_FLOAT_EQ(msg.thisCG->alpha, 0.0f) << "faded over the first half of the slide";
    step(5);
    EXPECT_TRUE(msg.isShowing());
    step(1);
    EXPECT_FALSE(msg.isShowing());
    EXPECT_FALSE(msg.gameObject().activeSelf());
    EXPECT_FALSE(msg.thisCG->blocksRaycasts);
    // The hidden box is left where its slide ended.
    EXPECT_FLOAT_EQ(box.localPosition().y, 5.0f);
}

TEST_F(Display, ANewMessageReplacesTheShownOneAndATapDismissesIt) {
    MsgPnlCtrl& msg = msgPnl();
    GameMgr& game = *GameMgr::Inst();
    game.showMessageBox("one");
    // Ten frames are past the pop and well inside the stay, so the second message meets one at
    // full size.
    step(10);
    game.showMessageBox("two");
    EXPECT_EQ(msg.msgText->text, "two");
    EXPECT_FLOAT_EQ(msg.bgImg->transform().localScale().x, 0.8f) << "it pops in afresh";
    EXPECT_TRUE(msg.gameObject().activeSelf());
    const auto& shown = journal().messages;
    // Guards the step back from the end below. Just the last two entries are compared, as earlier
    // messages may have been recorded.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()),
              (std::vector<std::string>{"one", "two"}));
    step(10);
    // A tap on the box, as a player would.
    const engine::Rect r = msg.bgImg->GetComponent<engine::RectTransform>()->canvasRect();
    const engine::Canvas& canvas = *msg.bgImg->GetComponent<engine::RectTransform>()->rootCanvas();
    // PointerDown takes screen coordinates, so the middle of the box is converted from canvas
    // units first.
    scene().system<engine::UiSystem>().PointerDown(
        canvas.CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
    step(1);
    EXPECT_FALSE(msg.isShowing());
    EXPECT_FALSE(msg.gameObject().activeSelf());
}

TEST_F(Display, AMessageWithADelayPopsLater) {
    MsgPnlCtrl& msg = msgPnl();
    // The message stays for 1 s after a delay of 0.5 s: 15 frames of waiting at the small size, 6
    // to pop, 30 to stay and 12 to leave.
    msg.setPnl("later", 1.0f, 0.5f);
    step(15);
    EXPECT_FLOAT_EQ(msg.bgImg->transform().localScale().x, 0.8f);
    step(6);
    EXPECT_FLOAT_EQ(msg.bgImg->transform().localScale().x, 1.0f);
    step(30 + 12 - 1);
    EXPECT_TRUE(msg.isShowing());
    step(1);
    EXPECT_FALSE(msg.isShowing());
}

TEST_F(Display, NoticesStackSixteenApartAndEachLeavesTwoSecondsAfterItCame) {
    engine().time().timeScale = 3.0f;  // notices keep real time
    std::vector<NotifView*> order;
    for (const char* name : {"first", "second", "third"}) {
        battle().showNotif(nullptr, name);
        // The notice is found by its text right after it appears, which gives the order of
        // arrival.
        for (NotifView* n : notices()) {
            if (n->notifText->text == name) order.push_back(n);
        }
        step(1);
    }
    ASSERT_EQ(order.size(), 3u);
    // Nine frames have now passed since the first notice, which is why 9 is subtracted below.
    step(6);
    auto y = [](NotifView* n) { return n->trn->anchoredPosition().y; };
    // A newcomer takes the bottom place and pushes the older ones up by 16, so the first has moved
    // twice.
    EXPECT_FLOAT_EQ(y(order[0]), 32.0f);
    EXPECT_FLOAT_EQ(y(order[1]), 16.0f);
    EXPECT_FLOAT_EQ(y(order[2]), 0.0f);
    EXPECT_EQ(order[2]->pos, 0);
    // The first came at frame 0: it starts leaving at 2 s (frame 60) and is gone 0.2 s
    // later; the others follow a frame apart.
    step(60 - 9);
    EXPECT_EQ(notices().size(), 3u);
    EXPECT_FLOAT_EQ(order[0]->cg->alpha, 1.0f);
    step(4);
    EXPECT_LT(order[0]->cg->alpha, 1.0f);
    EXPECT_GT(order[0]->trn->anchoredPosition().x, 0.0f) << "sliding right";
    EXPECT_GT(order[2]->cg->alpha, order[0]->cg->alpha) << "the last came last and goes last";
    // Frame 65, the last with all three. They vanish on frames 66, 67 and 68, in the order they
    // came.
    step(1);
    EXPECT_EQ(notices().size(), 3u);
    for (std::size_t left : {2u, 1u, 0u}) {
        step(1);
        EXPECT_EQ(notices().size(), left);
    }
    // Reused from the pool, a notice starts again at the bottom, whole and opaque.
    battle().showNotif(nullptr, "again");
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices().front()->trn->anchoredPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(notices().front()->cg->alpha, 1.0f);
    const engine::GameObject& again = notices().front()->gameObject();
    // Later siblings are drawn over earlier ones, so a reused notice has to move to the end of its
    // parent's list.
    EXPECT_EQ(again.GetSiblingIndex(), static_cast<int>(again.parent()->children().size()) - 1)
        << "drawn in front of the others";
}

TEST_F(Display, NumbersJumpLeftForTheHeroAndRightForEnemies) {
    for (bool isPlayer : {true, false}) {
        std::vector<DmgNumCtrl*> before;
        for (const auto& n : battle().dmgNumPool->allObj)
            before.push_back(n.get());
        const engine::Vec3 at = hero().PopupPos();
        battle().createDmgNum(at, "7", isPlayer);
        DmgNumCtrl* num = nullptr;
        for (const auto& n : battle().dmgNumPool->allObj) {
            if (n->gameObject().activeSelf() && n->numText->text == "7") num = n.get();
        }
        ASSERT_NE(num, nullptr);
        const engine::Vec2 start = num->_rt->anchoredPosition();
        // A number starts exactly at the canvas point of its world position. The one from the
        // first round is gone by the second, so nothing pushes it aside.
        EXPECT_EQ(start, battle().WorldToUI(at).xy());
        step(12);
        const engine::Vec2 mid = num->_rt->anchoredPosition();
        EXPECT_GT(mid.y, start.y + 20.0f) << "up in a hop";
        if (isPlayer) {
            EXPECT_LT(mid.x, start.x);
        } else {
            EXPECT_GT(mid.x, start.x);
        }
        // With the 12 frames above this makes 30, one second.
        step(18);
        EXPECT_FALSE(num->gameObject().activeSelf()) << "back in its pool within a second";
    }
}

TEST_F(Display, NumbersOfQuickHitsStayApartUntilTheyFade) {
    // Read again on every frame, because numbers move and go back to their pool as they fade.
    auto live = [] {
        std::vector<engine::Vec2> at;
        for (const auto& n : battle().dmgNumPool->allObj) {
            if (n->gameObject().activeSelf()) at.push_back(n->_rt->anchoredPosition());
        }
        return at;
    };
    const engine::Vec3 spot = hero().PopupPos();
    // Three blows in one frame, then two more a tenth of a second apart.
    for (int i = 0; i < 3; ++i)
        battle().createDmgNum(spot, "<#aaa>9", false);
    for (int i = 0; i < 2; ++i) {
        step(3);
        battle().createDmgNum(spot, "<#aaa>9", false);
    }
    step(5);  // room is made within a few frames
    int frames = 0;
    // Runs until the last number has gone, comparing each pair once a frame.
    for (auto at = live(); !at.empty(); at = live(), ++frames) {
        for (std::size_t a = 0; a < at.size(); ++a) {
            for (std::size_t b = a + 1; b < at.size(); ++b) {
                const engine::Vec2 d = at[a] - at[b];
                // Two numbers overlap when they are closer than 16 across and also closer than 11
                // in height; being apart in one direction is enough.
                EXPECT_FALSE(std::abs(d.x) < 16.0f && std::abs(d.y) < 11.0f)
                    << "numbers " << a << " and " << b << " overlap " << frames << " frames in";
            }
        }
        step();
    }
    // Without this the test would pass if there had been no numbers to compare.
    EXPECT_GT(frames, 10);
}

// Each change of health shows on the number and the gauge, also after a call that changed
// nothing and after the maximum moved.
TEST_F(Display, TheHerosHealthNumberAndGaugeFollowEveryChange) {
    HeroMgr& mgr = heroMgr();
    const int max = mgr.GetMaxHp();
    struct Case {
        int hp;
        int level;
    };
    // The third case repeats the second, so nothing changes. The last keeps the hit points and
    // raises the level, which moves the maximum under them.
    for (const Case& c : {Case{max, 1}, Case{max / 2, 1}, Case{max / 2, 1}, Case{1, 1},
                          Case{max / 2, 1}, Case{max / 2, 5}}) {
        mgr.dataHero.heroLv = c.level;
        mgr.dataHero.heroHp = c.hp;
        mgr.UpdateHeroStats(false);
        // Read after the update, since the level of this case decides it.
        const int shownMax = mgr.GetMaxHp();
        SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(shownMax));
        EXPECT_EQ(mgr.hpText->text,
                  std::to_string(c.hp) + " <size=80%><#888>/ " + std::to_string(shownMax));
        const engine::Slider& gauge = *mgr.hpBar->slider;
        EXPECT_FLOAT_EQ(gauge.maxValue(), static_cast<float>(shownMax));
        EXPECT_FLOAT_EQ(gauge.value(), static_cast<float>(c.hp));
        // The right edge of the fill follows the share of health left, so half health puts it near
        // 0.5.
        EXPECT_FLOAT_EQ(gauge.fillRect->anchorMax().x,
                        static_cast<float>(c.hp) / static_cast<float>(shownMax));
    }
}

TEST_F(Display, TheHerosGaugesShowTheirEmptyTrackUnfaded) {
    // With both values at zero the fill covers nothing and the track behind it is what the player
    // sees.
    heroMgr().dataHero.heroHp = 0;
    heroMgr().dataHero.heroStomach = 0;
    heroMgr().UpdateHeroStats(false);
    step();
    // The draw lists hold the colours that are really drawn, including fading that the image's own
    // colour would not show.
    const auto lists = engine::BuildUiDrawLists(scene());
    for (const char* name : {"hpBar", "stomachBar"}) {
        SCOPED_TRACE(name);
        const engine::GameObject* bar = scene().FindObject(name);
        ASSERT_NE(bar, nullptr);
        const engine::Image* track = bar->GetComponent<engine::Image>();
        ASSERT_NE(track, nullptr);
        bool drawn = false;
        for (const auto& list : lists) {
            for (const auto& item : list.items) {
                if (item.image != track) continue;
                drawn = true;
                EXPECT_FLOAT_EQ(item.color.a, 1.0f);
                EXPECT_FLOAT_EQ(item.color.r, 1.0f);
            }
        }
        // If the track were missing from the lists, the colour checks above would never have run.
        EXPECT_TRUE(drawn);
    }
}

}  // namespace
}  // namespace delve::testing
