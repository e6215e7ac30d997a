/*
 * Plays tweens and sequences frame by frame on a fixture engine and checks values, callbacks and
 * the exact frames on which they happen. A step lasts 1/30 s, so a duration in seconds times 30
 * gives its frames. Panel supplies accessors for tweens to move, sequences place tweens and
 * callbacks on a timeline, and callbacks note progress in log. Tweens are set up first and begin
 * to move with the next step. The text reveal and the easing curves are also tested directly,
 * without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RichText.hpp"
#include "support/EngineFixture.hpp"

namespace {

namespace tw = engine::tween;
using engine::Vec2;
using engine::Vec3;

// A stand-in for a UI image: an opacity and an anchored position behind accessors.
struct Panel : engine::Component {
    float alpha = 0.0f;
    Vec2 anchored;
    // Filled by the setter in Fade alone, so it counts tween writes and leaves out tests that
    // assign alpha directly.
    std::vector<float> alphaWrites;

    tw::Tween Fade(float to, float seconds) {
        return tw::DOFade(
            *this, [this] { return alpha; },
            [this](float a) {
                alpha = a;
                alphaWrites.push_back(a);
            },
            to, seconds);
    }
    tw::Tween MoveY(float to, float seconds) {
        return tw::DOAnchorPosY(
            *this, [this] { return anchored; }, [this](Vec2 p) { anchored = p; }, to, seconds);
    }
};

class TweenTest : public delve::testing::EngineFixture {
  protected:
    engine::GameObject& object = scene().CreateObject("object");
    Panel& panel = object.AddComponent<Panel>();
    std::vector<std::string> log;

    std::int64_t frame() { return engine().time().frameCount; }
    // Steps until `done` holds, at most `limit` frames; returns the frames taken.
    template <class Done>
    int stepUntil(Done done, int limit = 200) {
        int frames = 0;
        // The condition is tested before the first step, so one that already holds gives 0. One
        // that never holds gives limit, which a caller expecting an exact count sees as a
        // mismatch.
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndUnscaledTimeDoesNot) {
    engine().time().timeScale = 2.0f;
    engine::Transform& game = scene().CreateObject("game").transform();
    engine::Transform& real = scene().CreateObject("real").transform();
    engine::Transform& paused = scene().CreateObject("paused").transform();
    std::int64_t gameDone = 0, realDone = 0;
    tw::DOLocalMove(game, {10, 0, 0}, 1.0f).SetEase(tw::Ease::Linear).OnComplete([&] {
        gameDone = frame();
    });
    tw::DOLocalMove(real, {10, 0, 0}, 1.0f)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([&] { realDone = frame(); });
    step(15);
    EXPECT_EQ(gameDone, 15) << "one second of game time at double speed takes 15 frames";
    EXPECT_FLOAT_EQ(game.localPosition().x, 10.0f);
    EXPECT_NEAR(real.localPosition().x, 5.0f, 1e-4f);
    step(15);
    EXPECT_EQ(realDone, 30) << "real time ignores the speed";

    engine().time().timeScale = 0.0f;
    // Made while the time scale is 0. The 40 frames below exceed its 1 s on a running clock, so an
    // x of 0 shows that no game time passed.
    tw::Tween frozen = tw::DOLocalMove(paused, {10, 0, 0}, 1.0f);
    step(40);
    EXPECT_EQ(paused.localPosition().x, 0.0f);
    EXPECT_TRUE(frozen.isActive());
}

// Black screen, swap the floor, back again: the shape of the fade between floors.
tw::Sequence FadeOutIn(Panel& panel, std::vector<std::string>& log, float& alphaAtSwap) {
    // Lasts 0.5 + 0.5 s, or 30 frames, with the swap between the fades on frame 15. The callbacks
    // hold panel, log and alphaAtSwap by reference, so all three have to outlive the sequence.
    return tw::MakeSequence(panel)
        .OnStart([&] {
            panel.alpha = 0.0f;
            log.push_back("start");
        })
        .Append(panel.Fade(1.0f, 0.5f))
        .AppendCallback([&] {
            alphaAtSwap = panel.alpha;
            log.push_back("swap");
        })
        .Append(panel.Fade(0.0f, 0.5f))
        .AppendCallback([&] { log.push_back("end"); })
        .OnComplete([&] { log.push_back("complete"); });
}

TEST_F(TweenTest, SequenceKilledMidwayStopsWhereItIsWhileCompleteRunsTheRest) {
    panel.alpha = 0.3f;  // the start step resets it
    float swapAlpha = -1.0f;
    tw::Sequence played = FadeOutIn(panel, log, swapAlpha);
    step(8);
    const float mid = panel.alpha;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);

    // Leaves alpha alone and runs neither the pending callbacks nor OnComplete. The 40 frames that
    // follow would have carried the 30-frame sequence past its end.
    played.Kill();
    step(40);
    EXPECT_EQ(panel.alpha, mid) << "a killed sequence stays where it was";
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FALSE(played.isActive());
    EXPECT_FALSE(played.isComplete());

    log.clear();
    tw::Sequence completed = FadeOutIn(panel, log, swapAlpha);
    step(8);
    // Runs the remaining steps within the call, in timeline order: alpha reaches 1, the swap reads
    // it, alpha goes to 0, then "end" and "complete" are logged.
    completed.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "swap", "end", "complete"}));
    EXPECT_FLOAT_EQ(swapAlpha, 1.0f) << "the first fade reached its end before the swap";
    EXPECT_FLOAT_EQ(panel.alpha, 0.0f);
    EXPECT_TRUE(completed.isComplete());
    completed.Complete();
    step(20);
    EXPECT_EQ(log.size(), 4u) << "nothing runs twice";

    log.clear();
    swapAlpha = -1.0f;
    tw::Sequence natural = FadeOutIn(panel, log, swapAlpha);
    const std::int64_t start = frame();
    std::int64_t swapFrame = 0;
    // 0.5 s is where the first fade ends, and 0.5 * 30 gives frame 15. The callback is added
    // before the first step because a sequence that has started refuses additions such as Append.
    natural.InsertCallback(0.5f, [&] { swapFrame = frame() - start; });
    EXPECT_EQ(stepUntil([&] { return natural.isComplete(); }), 30);
    EXPECT_EQ(swapFrame, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "swap", "end", "complete"}));
    EXPECT_FLOAT_EQ(swapAlpha, 1.0f);
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnItsTimeline) {
    // The message box: pop in, wait, slide off while fading over the slide's first half.
    const std::int64_t start = frame();
    std::vector<std::pair<std::string, std::int64_t>> starts;
    auto mark = [&](const char* what) {
        return [&starts, &start, this, what] { starts.emplace_back(what, frame() - start); };
    };
    engine::Transform& box = object.transform();
    box.setLocalScale(Vec3{0.8f, 0.8f, 0.8f});
    panel.alpha = 1.0f;
    // In seconds: pop runs from 0.1 to 0.3, the wait lasts until 1.8, the slide ends at 2.2, the
    // joined fade at 2.0, and hide comes at 2.2. Times 30 that is frames 3, 54, 60 and 66. Insert
    // and InsertCallback take absolute times and do not move the end here, so hide still follows
    // the slide. SetUpdate on the sequence also decides the clock of the tweens inside it.
    tw::MakeSequence(panel)
        .SetUpdate(true)
        .AppendInterval(0.1f)
        .Append(tw::DOScale(box, 1.0f, 0.2f).SetEase(tw::Ease::OutBack).OnStart(mark("pop")))
        .AppendInterval(1.5f)
        .Append(tw::DOLocalMove(box, {0, 5, 0}, 0.4f).OnStart(mark("slide")))
        .Join(panel.Fade(0.0f, 0.2f).OnStart(mark("fade")).OnComplete(mark("faded")))
        .Insert(0.0f, panel.MoveY(3.0f, 0.1f).SetDelay(0.1f).OnStart(mark("delayed")))
        .InsertCallback(1.0f, mark("cue"))
        .AppendCallback(mark("hide"));
    engine().time().timeScale = 3.0f;  // real time: the speed button changes nothing
    bool overshot = false;
    for (int i = 0; i < 80; ++i) {
        step();
        overshot = overshot || box.localScale().x > 1.0f;
    }
    EXPECT_TRUE(overshot) << "out-back overshoots before settling";
    // "delayed" was placed at 0 (its own delay holds it back), so it comes before "pop".
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, std::int64_t>>{{"delayed", 3},
                                                                         {"pop", 3},
                                                                         {"cue", 30},
                                                                         {"slide", 54},
                                                                         {"fade", 54},
                                                                         {"faded", 60},
                                                                         {"hide", 66}}));
    EXPECT_FLOAT_EQ(box.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(box.localPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(panel.alpha, 0.0f);
    EXPECT_FLOAT_EQ(panel.anchored.y, 3.0f);
}

TEST_F(TweenTest, SequencesNestAndRefuseTweensThatAlreadyMove) {
    tw::Sequence inner = tw::MakeSequence(panel)
                             .AppendCallback([&] { log.push_back("inner start"); })
                             .Append(panel.Fade(1.0f, 0.2f))
                             .AppendCallback([&] { log.push_back("inner end"); });
    // Lasts 0.1 + 0.2 = 0.3 s, so the 9 frames stepped in all just reach its end. The callbacks of
    // inner run in their place within it, from 0.1 s on.
    tw::Sequence outer = tw::MakeSequence(panel).AppendInterval(0.1f).Append(inner).AppendCallback(
        [&] { log.push_back("outer end"); });
    tw::Tween running = panel.MoveY(5.0f, 1.0f);
    step();
    outer.Append(panel.Fade(0.0f, 0.1f));
    // A refusal is logged and leaves the chain usable, so both appends in this statement are tried
    // and counted.
    tw::MakeSequence(panel).Append(running).Append(inner);
    int refusals = 0;
    for (const auto& line : engine().log().lines())
        refusals += line.text.starts_with("[Sequence] Append refused") ? 1 : 0;
    EXPECT_EQ(refusals, 3) << "started outer, running tween, inner already placed";
    step(8);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer end"}));
    EXPECT_FLOAT_EQ(panel.alpha, 1.0f) << "the refused fade never played";
    EXPECT_TRUE(running.isActive()) << "a refused tween plays on by itself";
}

TEST_F(TweenTest, DelayReadsTheStartValueLateAndSnappingSetsWholeUnits) {
    panel.anchored = {4.0f, 0.0f};
    std::vector<Vec2> seen;
    tw::DOAnchorPosY(
        panel, [&] { return panel.anchored; },
        [&](Vec2 p) {
            panel.anchored = p;
            seen.push_back(p);
        },
        32.0f, 0.2f)
        .SetDelay(0.1f)
        .SetSnapping(true)
        .SetUpdate(true);
    // 2 frames are 0.067 s, short of the 0.1 s delay, so nothing has been written when y changes
    // to 16. Delay and tween take 9 frames together, which the 10 below complete.
    step(2);
    panel.anchored.y = 16.0f;  // moved by someone else during the delay
    step(10);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().y, 16.0f) << "starts from where the value is after the delay";
    for (Vec2 p : seen) {
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_EQ(p.x, 4.0f) << "the other axis is left alone";
    }
    EXPECT_EQ(panel.anchored.y, 32.0f);
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirTargetAndByOwner) {
    engine::GameObject& number = scene().CreateObject("number");
    bool completed = false;
    tw::DOLocalJump(number.transform(), {0, 1, 0}, 20.0f, 1, 0.9f).OnComplete([&] {
        completed = true;
    });
    tw::Tween fade = panel.Fade(1.0f, 1.0f);
    tw::Sequence seq =
        tw::MakeSequence(panel).AppendInterval(1.0f).AppendCallback([&] { log.push_back("late"); });
    step(5);
    scene().Destroy(number);
    // The jump has ended with its target; fade and seq end here because both were made with panel
    // as owner. After only 5 frames all three still had their ends ahead of them, so a callback or
    // write from now on would show.
    tw::Kill(panel);
    const std::size_t writes = panel.alphaWrites.size();
    step(40);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(seq.isActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(panel.alphaWrites.size(), writes);
    EXPECT_EQ(scene().system<tw::TweenSystem>().playingCount(), 0u);

    tw::Tween other = panel.Fade(0.5f, 1.0f);
    // With true the tween is carried to its end value instead of being left where it is, even
    // though no frame has been stepped since it was made.
    tw::Kill(panel, true);
    EXPECT_TRUE(other.isComplete());
    EXPECT_FLOAT_EQ(panel.alpha, 0.5f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringTheUpdate) {
    tw::Tween victim;
    tw::Tween chained;
    // 0.1 s is 3 frames, so this callback runs in the third step, ahead of victim, which is
    // created later. victim and chained are captured by reference because they get their values
    // only after the lambda is made.
    panel.Fade(1.0f, 0.1f).OnComplete([&] {
        victim.Kill();
        chained = panel.Fade(0.0f, 0.1f).OnComplete([&] { log.push_back("chained"); });
    });
    victim = panel.MoveY(10.0f, 1.0f);  // behind the killer in line
    step(2);
    const float victimY = panel.anchored.y;
    EXPECT_GT(victimY, 0.0f);
    step();
    EXPECT_EQ(panel.anchored.y, victimY) << "killed earlier in the same pass, it never moved";
    EXPECT_FALSE(victim.isActive());
    EXPECT_TRUE(chained.isActive());
    EXPECT_FLOAT_EQ(panel.alpha, 1.0f) << "the new tween waits for the next frame";
    step(3);
    EXPECT_EQ(log, std::vector<std::string>{"chained"});
    EXPECT_FLOAT_EQ(panel.alpha, 0.0f);
    EXPECT_EQ(panel.anchored.y, victimY);
}

TEST_F(TweenTest, JumpHopsInParabolasAndLandsOnTheEnd) {
    engine::Transform& t = object.transform();
    t.setLocalPosition({0, 0, -1});
    std::vector<Vec3> path;
    // Two hops of height 2 share the 1 s, 15 frames each. path[14] is frame 15, the landing
    // between them, halfway along x at 3 / 2 = 1.5.
    tw::DOJump(
        object, [&] { return t.localPosition(); },
        [&](Vec3 p) {
            t.setLocalPosition(p);
            path.push_back(p);
        },
        {3, 0, -1}, 2.0f, 2, 1.0f)
        .SetEase(tw::Ease::Linear);
    step(30);
    ASSERT_EQ(path.size(), 30u);
    // Frames 7/8, 15 and 22/23 of 30: top of the first hop, landing, top of the second.
    EXPECT_NEAR(path[14].y, 0.0f, 1e-4f);
    EXPECT_NEAR(path[14].x, 1.5f, 1e-4f);
    float highest = 0.0f;
    for (const Vec3& p : path) {
        highest = std::max(highest, p.y);
        EXPECT_EQ(p.z, -1.0f);
    }
    // The top lies between frames 7 and 8 and is not sampled. Frame 7 is 7/15 of the way through a
    // hop, where the parabola gives 2 * 4 * 7/15 * 8/15 = 1.99, hence the tolerance.
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    EXPECT_EQ(path.back(), (Vec3{3, 0, -1}));
}

struct RevealCase {
    std::string text;
    int visible;
    std::string shown;
};

TEST(RichTextReveal, KeepsTagsAndCharactersWhole) {
    // Formatting tags count as nothing, but a sprite counts as one: 6 stops before it and 7
    // includes it. Formatting tags right after the last shown character come along, so 2 also
    // closes the colour. An angle bracket that opens no tag is an ordinary character, which makes
    // the first five characters of that case end at b. Japanese text is counted by code point, not
    // by byte.
    const std::vector<RevealCase> cases = {
        {"<#f00>12</color>", 0, "<#f00>"},
        {"<#f00>12</color>", 1, "<#f00>1"},
        {"<#f00>12</color>", 2, "<#f00>12</color>"},
        {"Coins <sprite=12> 30", 6, "Coins "},
        {"Coins <sprite=12> 30", 7, "Coins <sprite=12>"},
        {"<size=120%><#F47E22>Tip</size></color>", 1, "<size=120%><#F47E22>T"},
        {"a < b <3 c<", 5, "a < b"},
        {"a <\n> b", 4, "a <\n"},
        {"こんにちは", 2, "こん"},
        {"<#aaa>ダメージ</color>", 3, "<#aaa>ダメー"},
        {"short", 99, "short"},
        {"", 3, ""},
    };
    for (const RevealCase& c : cases) {
        EXPECT_EQ(engine::RevealPrefix(c.text, c.visible), c.shown) << c.text << " / " << c.visible;
    }
    EXPECT_EQ(engine::VisibleLength("<#f00>12</color> <sprite=13>"), 4);
    EXPECT_EQ(engine::VisibleLength("日本語<br>"), 3);
}

TEST_F(TweenTest, TypingNeverShowsHalfATagOrCharacter) {
    const std::string line = "<#f00>ダメージ 12</color> <sprite=12>30 <size=120%>!</size>";
    std::vector<std::string> shown;
    // The line has 13 visible units: 7 in the coloured part, a space, the sprite, two digits, a
    // space and the exclamation mark. Over 12 frames that is just above one per frame.
    tw::DOText(
        panel, [&](const std::string& s) { shown.push_back(s); }, line, 0.4f)
        .SetEase(tw::Ease::Linear);
    step(12);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), line);
    const int total = engine::VisibleLength(line);
    // Starts below 0 so that a first write holding only the opening tag, with a visible length of
    // 0, would still pass as showing more.
    int previous = -1;
    for (const std::string& s : shown) {
        ASSERT_EQ(line.compare(0, s.size(), s), 0) << s;
        // A shown text is exactly some step of the reveal: no tag or code point cut open.
        const int visible = engine::VisibleLength(s);
        EXPECT_EQ(s, engine::RevealPrefix(line, visible)) << s;
        EXPECT_GT(visible, previous) << "each write shows more";
        EXPECT_LE(visible, total);
        previous = visible;
    }
}

TEST(Ease, EndpointsAndShapes) {
    using tw::Ease;
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                   Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                   Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        EXPECT_EQ(tw::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(tw::Evaluate(e, 1.0f), 1.0f);
        // Catches a curve that returns exactly 1 at t = 1 but is somewhere else just before it.
        EXPECT_NEAR(tw::Evaluate(e, 0.999f), 1.0f, 0.01f) << "continuous at the end";
    }
    // InQuad is t * t = 0.25, and OutQuad mirrors it: 1 - 0.5 * 0.5 = 0.75. InOutQuad joins two
    // half-size curves: 2 * 0.25 * 0.25 = 0.125, and 1 - 0.125 = 0.875 on the far side.
    EXPECT_FLOAT_EQ(tw::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(tw::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(tw::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(tw::Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
    // The back curves leave the range from 0 to 1, OutBack above the end and InBack below the
    // start, so code that uses the result cannot assume it is bounded.
    EXPECT_GT(tw::Evaluate(Ease::OutBack, 0.7f), 1.05f);
    EXPECT_LT(tw::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

}  // namespace
