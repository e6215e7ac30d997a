#include <gtest/gtest.h>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RichText.hpp"
#include "support/EngineFixture.hpp"
#include "ui/logText.hpp"

namespace {

class LogTextTest : public delve::testing::EngineFixture {
  protected:
    delve::logText& make(int maxLength) {
        engine::GameObject& obj = scene().CreateObject("logText");
        obj.AddComponent<engine::Text>();
        auto& log = obj.AddComponent<delve::logText>();
        log.maxTextLength = maxLength;
        step();
        return log;
    }
};

// Three-byte characters keep as many of themselves as one-byte ones, and a cut never
// breaks a tag or loses the colour of what is left.
TEST_F(LogTextTest, KeepsTheNewestCharactersNotBytes) {
    delve::logText& log = make(6);
    log.addText("勇者は");
    log.addText("<#f00>倒れた</color>");
    EXPECT_EQ(engine::VisibleLength(log.shown()), 6);
    EXPECT_EQ(log.shown(), "者は\n<#f00>倒れた</color>");

    delve::logText& ascii = make(6);
    ascii.addText("abc");
    ascii.addText("defgh");
    EXPECT_EQ(ascii.shown(), "\ndefgh");
}

TEST_F(LogTextTest, ACutInTypewriterModeShowsWhatIsLeftWhole) {
    delve::logText& log = make(5);
    log.typewriterMode = true;
    log.textSpeed = 1;
    log.addText("あいう");
    log.addText("えお");
    // Cut to the newest five characters and shown whole at once.
    EXPECT_EQ(log.shown(), "いう\nえお");
}

}  // namespace
