#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/ScriptRunner.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/KeyInput.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "support/EngineFixture.hpp"

namespace {

using delve::ScriptRunner;
using State = ScriptRunner::State;

// Notes the real time at which its scene comes alive.
class StartClock : public engine::Component {
  public:
    explicit StartClock(double& at) : at_(at) {}

  protected:
    void Awake() override { at_ = engine().time().unscaledTime; }

  private:
    double& at_;
};

// Two scenes: "first" has a button that switches to "second" in the background and a
// button that opens a panel; "second" has one button. Every click is noted with the
// real time since its scene started.
class ScriptRunnerTest : public delve::testing::EngineFixture {
  protected:
    ScriptRunnerTest() {
        engine().scenes().Register("first", [this](engine::Scene& s) {
            engine::GameObject& canvas = engine::CreateCanvas(s);
            canvas.AddComponent<StartClock>(startedAt);
            button(s, canvas, "goBtn", {0, 100}).onClick.AddListener([&s] {
                s.engine().scenes().LoadSceneAsync("second");
            });
            engine::GameObject& panel = engine::CreateUIObject(s, "panelPnl", canvas);
            button(s, canvas, "openBtn", {0, -100}).onClick.AddListener([&panel] {
                panel.SetActive(true);
            });
            button(s, panel, "innerBtn", {0, 0});
            panel.SetActive(false);
        });
        engine().scenes().Register("second", [this](engine::Scene& s) {
            engine::GameObject& canvas = engine::CreateCanvas(s);
            canvas.AddComponent<StartClock>(startedAt);
            button(s, canvas, "doneBtn", {0, 0});
        });
        engine().scenes().LoadScene("first");
    }

    engine::Button& button(engine::Scene& s, engine::GameObject& parent, const std::string& name,
                           engine::Vec2 at) {
        engine::Button& b = engine::CreateButton(s, name, parent, name);
        auto& rt = *b.gameObject().GetComponent<engine::RectTransform>();
        engine::CenterWithSize(rt, {100, 40});
        rt.setAnchoredPosition(at);
        b.onClick.AddListener([this, name] {
            clicks.push_back(name);
            times.push_back(engine().time().unscaledTime - startedAt);
        });
        return b;
    }

    ScriptRunner runner(const std::string& text, ScriptRunner::Shot shot = {}) {
        const auto reading = delve::ReadScript(text);
        EXPECT_FALSE(reading.error);
        return ScriptRunner(reading.actions, std::move(shot), {});
    }

    // Runs frames with the script until it stops or `frames` have run.
    State play(ScriptRunner& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (script.BeforeFrame(engine()) != State::running) break;
            step();
        }
        step();
        return script.state();
    }

    std::vector<std::string> clicks;
    std::vector<double> times;
    // When the scene on screen came alive.
    double startedAt = 0.0;
};

TEST_F(ScriptRunnerTest, TimesCountFromTheSceneOnScreenAndRestartWithTheNext) {
    // The second line's time is already past when the switch begins; it waits for the
    // second scene and counts from its start.
    ScriptRunner script = runner("1 tap goBtn\n0.5 tap doneBtn\n");
    EXPECT_EQ(play(script, 200), State::done);
    EXPECT_EQ(clicks, (std::vector<std::string>{"goBtn", "doneBtn"}));
    // A tap lands in the frame after the one it was due before.
    const double frame = engine().frameSeconds();
    EXPECT_NEAR(times[0], 1.0 + frame, frame);
    EXPECT_NEAR(times[1], 0.5 + frame, frame);
}

TEST_F(ScriptRunnerTest, ActionsDueTogetherRunOnSuccessiveFramesInOrder) {
    // The inner button shows only once the first tap has landed.
    ScriptRunner script = runner("0 tap openBtn\n0 tap innerBtn\n0 speed 2.5\n");
    EXPECT_EQ(play(script, 10), State::done);
    EXPECT_EQ(clicks, (std::vector<std::string>{"openBtn", "innerBtn"}));
    EXPECT_FLOAT_EQ(engine().time().timeScale, 2.5f);
}

TEST_F(ScriptRunnerTest, AFailedTapStopsTheRunNamingItsLine) {
    ScriptRunner script = runner(
        "0 tap openBtn\n\n# the second scene is not there yet\n"
        "0.1 tap doneBtn\n0.2 tap goBtn\n");
    EXPECT_EQ(play(script, 100), State::failed);
    EXPECT_EQ(script.error(), "line 4: tap \"doneBtn\" is missing (nothing has that name)");
    EXPECT_EQ(clicks, (std::vector<std::string>{"openBtn"}));

    ScriptRunner later = runner("0 tap openBtn\n50 tap openBtn\n");
    EXPECT_EQ(play(later, 10), State::running);
    EXPECT_EQ(later.Unfinished().value_or(""), "line 2 was not reached before the run ended");
}

TEST_F(ScriptRunnerTest, BackKeyAndShotsGoThroughTheirHooks) {
    std::vector<std::string> shots;
    ScriptRunner script = runner("0 shot a.png\n0 key back\n", [&](const auto& path) {
        shots.push_back(path.string());
        return std::string();
    });
    EXPECT_FALSE(script.Check());
    EXPECT_EQ(play(script, 5), State::done);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    EXPECT_TRUE(engine().quitRequested());

    // Where nothing is drawn, or no developer commands are known, the run is refused.
    EXPECT_EQ(runner("1 tap goBtn\n2 shot a.png").Check().value_or(""),
              "line 2: shot needs a picture, and a headless run draws none");
    EXPECT_EQ(runner("1 debug AddExp 5").Check().value_or(""),
              "line 1: unknown debug command \"AddExp\"");
}

}  // namespace
