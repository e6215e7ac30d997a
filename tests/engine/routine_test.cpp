/*
 * Exercises coroutine routines that belong to a component in a scene, advancing the engine frame
 * by frame and counting how often each body ran. Starting a routine runs it at once up to its
 * first wait; later steps resume it until it finishes, is stopped, or loses its owner. The helper
 * coroutines report through references to the test's locals, so those locals must outlive any
 * running routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/time/RoutineRunner.hpp"
#include "support/EngineFixture.hpp"

namespace {

using engine::Routine;

struct Holder : engine::Component {};

class RoutineTest : public delve::testing::EngineFixture {
  protected:
    Holder& holder = scene().CreateObject("holder").AddComponent<Holder>();

    std::int64_t frame() { return engine().time().frameCount; }
};

Routine RecordAfter(engine::RoutineAwaiter wait, std::vector<std::int64_t>& log,
                    const engine::Time& time) {
    log.push_back(time.frameCount);
    co_await wait;
    log.push_back(time.frameCount);
}

struct WaitCase {
    const char* name;
    bool realTime;
    float timeScale;
    std::int64_t framesToResume;  // 0: never within the test window
};

TEST_F(RoutineTest, WaitsFollowGameOrRealTimeAndCountFromTheNextFrame) {
    // One frame passes before the wait starts counting: at normal speed 0.1 s takes 1 + 2 = 3
    // frames, and doubling the game clock halves only the second part, giving 1 + 1 = 2.
    const std::vector<WaitCase> cases = {
        {"game time", false, 1.0f, 3},        {"game time at double speed", false, 2.0f, 2},
        {"game time paused", false, 0.0f, 0}, {"real time at double speed", true, 2.0f, 3},
        {"real time paused", true, 0.0f, 3},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> resumedAt;
        engine().time().timeScale = c.timeScale;
        auto wait =
            c.realTime ? engine::WaitForSecondsRealtime(0.1f) : engine::WaitForSeconds(0.1f);
        const std::int64_t start = frame();
        engine::RoutineHandle handle =
            engine::StartRoutine(holder, RecordAfter(std::move(wait), resumedAt, engine().time()));
        ASSERT_EQ(resumedAt.size(), 1u) << "runs at once up to its first wait";
        step(10);
        if (c.framesToResume == 0) {
            EXPECT_EQ(resumedAt.size(), 1u);
        } else {
            ASSERT_EQ(resumedAt.size(), 2u);
            EXPECT_EQ(resumedAt[1] - start, c.framesToResume);
        }
        EXPECT_EQ(handle.running(), c.framesToResume == 0);
        // The paused case is still waiting here and refers to resumedAt, which dies with this
        // iteration, so it must be ended before the next case.
        handle.Stop();
    }
}

// keepAlive is held by value in the coroutine's frame, so the token's use count shows whether that
// frame still exists.
Routine CountFrames(int& count, std::shared_ptr<int> keepAlive) {
    for (;;) {
        ++count;
        co_await engine::NextFrame();
        (void)keepAlive;
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsTheRoutineAndFreesItsFrame) {
    int count = 0;
    auto token = std::make_shared<int>(0);
    engine::RoutineHandle handle = engine::StartRoutine(holder, CountFrames(count, token));
    step(3);
    // One run at the start plus one per step: 1 + 3.
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(handle.running());

    scene().Destroy(holder.gameObject());
    EXPECT_FALSE(handle.running());
    step(3);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(token.use_count(), 1) << "the coroutine's locals are released";
}

TEST_F(RoutineTest, StopHandlesAndStopAllEndRoutinesOfTheirOwnerOnly) {
    Holder& other = scene().CreateObject("other").AddComponent<Holder>();
    int a = 0, b = 0, c = 0;
    auto token = std::make_shared<int>(0);
    engine::RoutineHandle first = engine::StartRoutine(holder, CountFrames(a, token));
    engine::StartRoutine(holder, CountFrames(b, token));
    engine::StartRoutine(other, CountFrames(c, token));
    step();
    first.Stop();
    first.Stop();  // a second stop is harmless
    step();
    engine::RoutineHandle{}.Stop();  // so is stopping an empty handle
    scene().system<engine::RoutineRunner>().StopAll(holder);
    step(2);
    // Each starts at 1: a gains one step before its stop, b two before StopAll, and c, with
    // another owner, all four.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5);
}

TEST_F(RoutineTest, DelayedCallsRunOnceOnTheirClockUnlessTheOwnerIsGone) {
    engine().time().timeScale = 0.0f;
    int game = 0, real = 0, orphaned = 0;
    engine::DelayedCall(holder, 0.2f, [&] { ++game; });
    engine::DelayedCall(
        holder, 0.2f, [&] { ++real; }, true);
    Holder& doomed = scene().CreateObject("doomed").AddComponent<Holder>();
    engine::DelayedCall(
        doomed, 0.1f, [&] { ++orphaned; }, true);
    step();
    scene().Destroy(doomed.gameObject());
    step(4);
    // Five steps have passed without the real-time call firing; the sixth must fire it.
    EXPECT_EQ(real, 0);
    step();
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0) << "game time is paused";
    engine().time().timeScale = 1.0f;
    step(20);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(orphaned, 0);
}

}  // namespace
