/*
 * Drives reactive streams by stepping whole frames of a fixture engine, then compares what the
 * subscribers recorded with exact expectations. Streams made from a component advance with step
 * and end with that component, while a Subject delivers inside the OnNext call. Handlers write to
 * locals and fixture members by reference, so these must outlive any step or OnNext that can still
 * reach the handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Streams.hpp"
#include "engine/rx/Subject.hpp"
#include "support/EngineFixture.hpp"

namespace {

namespace rx = engine::rx;

struct RxHolder : engine::Component {};

class RxTest : public delve::testing::EngineFixture {
  protected:
    RxHolder& make(const char* name) { return scene().CreateObject(name).AddComponent<RxHolder>(); }
    RxHolder& holder = make("holder");
    std::vector<std::string> log;
};

// The values delivered over the three steps are 1, 2 and 3. Only 2 passes the even filter, behind
// the two earlier rules of its frame. Where asks its predicate again for each value, so clearing
// alive silences both rules before the last step.
TEST_F(RxTest, EveryUpdateRunsFilteredRulesInSubscriptionOrderFromTheNextFrame) {
    bool alive = true;
    auto frames = rx::EveryUpdate(holder).Where([&] { return alive; });
    frames.Subscribe([&] { log.push_back("hunger"); });
    frames.Subscribe([&](std::int64_t) { log.push_back("look"); });
    rx::EveryUpdate(holder)
        .Where([](std::int64_t f) { return f % 2 == 0; })
        .Select([](std::int64_t f) { return "even " + std::to_string(f); })
        .Subscribe([&](const std::string& s) { log.push_back(s); });
    step(2);
    alive = false;
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"hunger", "look", "hunger", "look", "even 2"}));
}

TEST_F(RxTest, EveryUpdateStopsAtOnceWhenItsOwnerIsDestroyedMidFrame) {
    RxHolder& victim = make("victim");
    engine::Ref<RxHolder> victimRef = victim;
    int victimCalls = 0;
    // The first rule destroys the owner of the second within the same frame.
    rx::EveryUpdate(holder).Subscribe([&] {
        // The Ref reads false once its target is destroyed, which keeps the second and third
        // frames from destroying victim again.
        if (victimRef) scene().Destroy(victimRef->gameObject());
    });
    rx::Subscription sub = rx::EveryUpdate(victim).Subscribe([&] { ++victimCalls; });
    step(3);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_TRUE(sub.isDisposed());
}

struct TimerCase {
    const char* name;
    bool realTime;
    float timeScale;
    std::vector<int> tickFrames;  // frames after subscribing, within 65 frames
};

TEST_F(RxTest, IntervalTicksOnePeriodAfterStartOnItsClock) {
    // At 30 frames a second a 1 s period takes 30 frames, or 15 at double speed, where the next
    // tick would fall on frame 75, past the 65 stepped.
    const std::vector<TimerCase> cases = {
        {"game time", false, 1.0f, {30, 60}},
        {"game time at double speed", false, 2.0f, {15, 30, 45, 60}},
        {"game time paused", false, 0.0f, {}},
        {"real time at triple speed", true, 3.0f, {30, 60}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine().time().timeScale = c.timeScale;
        const std::int64_t start = engine().time().frameCount;
        std::vector<int> frames;
        std::vector<std::int64_t> ticks;
        rx::Subscription sub =
            rx::Interval(holder, 1.0f, c.realTime).Subscribe([&](std::int64_t t) {
                frames.push_back(static_cast<int>(engine().time().frameCount - start));
                ticks.push_back(t);
            });
        step(65);
        // The handler captures this round's locals and holder lives on into the next round, so the
        // subscription has to end here.
        sub.Dispose();
        EXPECT_EQ(frames, c.tickFrames);
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_EQ(ticks[i], static_cast<std::int64_t>(i));
    }
}

TEST_F(RxTest, TimerTicksOnceAndLongFramesCatchUpIntervalTicks) {
    int once = 0;
    std::vector<std::int64_t> fast;
    rx::Subscription timer = rx::Timer(holder, 0.1f).Subscribe([&] { ++once; });
    rx::Interval(holder, 0.01f, true).Subscribe([&](std::int64_t t) { fast.push_back(t); });
    step(10);
    EXPECT_EQ(once, 1);
    EXPECT_TRUE(timer.isDisposed());
    // Ten frames of 1/30 s hold 33 periods of 0.01 s, each delivered once, in order.
    ASSERT_EQ(fast.size(), 33u);
    EXPECT_EQ(fast.back(), 32);
}

TEST_F(RxTest, SubjectBindingsFollowTheirOwnersLifeAndSwitch) {
    RxHolder& panel = make("panel");
    RxHolder& button = make("button");
    auto clicks = std::make_unique<rx::Subject<rx::Unit>>();
    int bound = 0, whileEnabled = 0, once = 0;
    clicks->Subscribe([&] { ++bound; }).AddTo(panel);
    // Clicks 1, 4 and 5 count. Click 2 meets a disabled component, and click 3 an enabled one on
    // an inactive object. The binding is only paused and resumes by itself.
    clicks->Subscribe([&] { ++whileEnabled; }).AddToEnabled(button);
    clicks->AsObservable().Take(1).Subscribe([&] { ++once; });
    clicks->OnNext();
    button.setEnabled(false);
    clicks->OnNext();
    button.setEnabled(true);
    button.gameObject().SetActive(false);
    clicks->OnNext();
    button.gameObject().SetActive(true);
    clicks->OnNext();
    scene().Destroy(panel.gameObject());
    clicks->OnNext();
    EXPECT_EQ(bound, 4);
    EXPECT_EQ(whileEnabled, 3);
    EXPECT_EQ(once, 1);

    rx::Subscription left = clicks->Subscribe([] {});
    EXPECT_TRUE(clicks->hasObservers());
    auto stream = clicks->AsObservable();
    clicks.reset();
    EXPECT_TRUE(left.isDisposed()) << "a subject's end ends its subscriptions";
    EXPECT_TRUE(stream.Subscribe([] {}).isDisposed()) << "and a later subscribe is a no-op";
}

TEST_F(RxTest, SubjectHandlersMaySubscribeAndDisposeDuringDelivery) {
    rx::Subject<int> values;
    rx::Subscription second;
    // second is captured by reference and filled in afterwards, so this handler can dispose a
    // subscriber that is still waiting for the value 1. The late subscriber added during that
    // delivery first hears 2, and the v == 1 test keeps 2 from adding another.
    values.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        second.Dispose();
        if (v == 1) values.Subscribe([&](int w) { log.push_back("late " + std::to_string(w)); });
    });
    second = values.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    values.OnNext(1);
    values.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

}  // namespace
