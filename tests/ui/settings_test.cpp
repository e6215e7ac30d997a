/*
 * Runs the settings page on the shipped content and checks that its controls reach the game: the
 * restart floor, giving up a run, the ring collection, the audio switches and the tutorial.
 * FloorSlider turns a slider value into the first floor of a group of ten, and the hero's saved
 * data keeps that floor. Calling Start again within a test plays the part of restarting the game,
 * so what was saved beforehand must come back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/bgmPlayer.hpp"
#include "app/soundPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "hero/heroController.hpp"
#include "support/MainSceneFixture.hpp"
#include "ui/PanelWorld.hpp"
#include "ui/settings/FloorSlider.hpp"
#include "ui/settings/SettingsPnl.hpp"

namespace delve::testing {
namespace {

// The markup that follows the floor number in the label, so that tests can compare the whole text.
const std::string kFloorMark = " <size=80%><#7D7071>F";

class SettingsPage : public PanelWorld {
  protected:
    // The sounds and the language have to be in the config before Start, which brings the game up
    // with them. The fixed language keeps the texts independent of the machine.
    SettingsPage() : PanelWorld(ShippedContent()) {
        config.sounds = ShippedSounds();
        config.forcedLang = "en";
        Start();
    }

    engine::Slider& slider() { return component<engine::Slider>("floorSlider"); }
    FloorSlider& floorSlider() { return component<FloorSlider>("floorSlider"); }
    std::string label() { return component<engine::Text>("restartFloorText").text; }
    int restartFloor() { return hero().dataHero.restartFloor; }
    SettingsPnl& page() { return component<SettingsPnl>("settingsPnl"); }
};

// The pairs follow (floor - 1) / 10 + 1 in whole numbers: floor 35 gives 34 / 10 = 3, plus 1 is 4.
// Going back yields the first floor of the group, so 35 comes back as 31.
TEST(FloorSliderMapping, GroupsOfTenStartingAtFloorOne) {
    const std::pair<int, int> floorToValue[] = {{1, 1},  {10, 1}, {11, 2},    {20, 2},
                                                {35, 4}, {57, 6}, {1001, 101}};
    for (const auto& [floor, value] : floorToValue)
        EXPECT_EQ(FloorSlider::floorToValue(floor), value) << "floor " << floor;
    const std::pair<int, int> valueToFloor[] = {{1, 1}, {2, 11}, {6, 51}, {101, 1001}};
    for (const auto& [value, floor] : valueToFloor)
        EXPECT_EQ(FloorSlider::valueToFloor(value), floor) << "value " << value;
}

// One move of the slider and its outcome. The fields from and value are slider values, while best
// and stored are floors.
struct SliderMove {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    int best;
    int from;           // the slider's value before the move
    std::string input;  // "L", "R", or the value the slider is let go at
    int value;
    int stored;
};

class RestartFloor : public SettingsPage, public ::testing::WithParamInterface<SliderMove> {};

TEST_P(RestartFloor, StoresTheFloorOfTheValueNeverPastTheBest) {
    const SliderMove& m = GetParam();
    game().dataCommon.bestFloor = m.best;
    // setSliderValue takes a floor, so the starting value is converted first: 6 becomes floor 51.
    floorSlider().setSliderValue(FloorSlider::valueToFloor(m.from));
    ASSERT_TRUE(Tap("footerBtn4"));
    if (m.input == "L" || m.input == "R") {
        ASSERT_TRUE(Tap(m.input == "L" ? "LBtn" : "RBtn"));
    } else {
        // Anything other than L or R must be a number, since std::stof throws on other text.
        ASSERT_TRUE(Slide("floorSlider", std::stof(m.input)));
    }
    // With a best floor of 57 the highest value is 6. Letting go at 9 therefore falls back to 6
    // and stores floor 51.
    EXPECT_EQ(slider().value(), static_cast<float>(m.value));
    EXPECT_EQ(restartFloor(), m.stored);
    EXPECT_EQ(label(), std::to_string(FloorSlider::valueToFloor(m.value)) + kFloorMark);
}

std::string SliderMoveName(const ::testing::TestParamInfo<SliderMove>& p) {
    return p.param.name;
}

// A best floor of 10 still belongs to the first group, so neither a drag to 5 nor the right button
// gets past value 1. The other rows cover a single step and a stop at both ends.
INSTANTIATE_TEST_SUITE_P(Cases, RestartFloor,
                         ::testing::Values(SliderMove{"LetGoPastTheBest", 57, 1, "9", 6, 51},
                                           SliderMove{"LetGoWithinReach", 57, 1, "3", 3, 21},
                                           SliderMove{"BestTenOnlyFloorOne", 10, 1, "5", 1, 1},
                                           SliderMove{"BestTenRightButton", 10, 1, "R", 1, 1},
                                           SliderMove{"LeftAtTheMinimum", 57, 1, "L", 1, 1},
                                           SliderMove{"LeftStepsDown", 57, 6, "L", 5, 41},
                                           SliderMove{"RightUpToTheBest", 57, 5, "R", 6, 51},
                                           SliderMove{"RightAtTheBest", 57, 6, "R", 6, 51}),
                         SliderMoveName);

TEST_F(SettingsPage, DraggingMovesOnlyTheLabel) {
    game().dataCommon.bestFloor = 57;
    ASSERT_TRUE(Tap("footerBtn4"));
    // This moves the slider without letting go. The label follows at once, but the floor is stored
    // only on release and stays at 1.
    slider().setValue(3);
    EXPECT_EQ(label(), "21" + kFloorMark);
    EXPECT_EQ(restartFloor(), 1);
}

TEST_F(SettingsPage, AStoredFloorShowsAtItsGroupAndStaysUntilMoved) {
    game().dataCommon.bestFloor = 57;
    // Floor 35 is not the first of its group, which makes a rewrite on loading or opening visible:
    // the slider shows 4 and the label 31, yet 35 must stay stored.
    hero().dataHero.restartFloor = 35;
    game().saveData();
    Start();
    EXPECT_EQ(slider().value(), 4.0f);
    ASSERT_TRUE(Tap("footerBtn4"));
    EXPECT_EQ(label(), "31" + kFloorMark);
    EXPECT_EQ(restartFloor(), 35);
    // The step goes from value 4 to 5, and only now does the stored floor change, to 41.
    ASSERT_TRUE(Tap("RBtn"));
    EXPECT_EQ(restartFloor(), 41);
}

TEST_F(SettingsPage, ReturnGivesUpTheRunAndRestartsOnTheRestartFloor) {
    game().dataCommon.bestFloor = 57;
    ASSERT_TRUE(Tap("footerBtn4"));
    ASSERT_TRUE(Slide("floorSlider", 6));
    ASSERT_EQ(restartFloor(), 51);
    // The log is emptied so that the damage message found below must come from the tap on the
    // return button.
    journal().log.clear();
    ASSERT_TRUE(Tap("returnBtn"));
    EXPECT_FALSE(hero().hero->isAlive);
    EXPECT_EQ(journal().deaths, 1);
    const auto& log = journal().log;
    EXPECT_NE(std::find(log.begin(), log.end(), "Took 99999 damage"), log.end());

    // Three seconds down, then the fade takes him back.
    for (int frame = 0; frame < 10 * 30 && !hero().hero->isAlive; ++frame)
        step();
    EXPECT_TRUE(hero().hero->isAlive);
    // He comes back on the chosen restart floor but at level 1.
    EXPECT_EQ(game().getFloor(), 51);
    EXPECT_EQ(hero().dataHero.heroLv, 1);
}

TEST_F(SettingsPage, OwnedSpecialRingsShowInFullColour) {
    give(310);
    give(329);
    ASSERT_TRUE(Tap("footerBtn4"));
    // The image index is the item id minus 310, so rings 310 and 329 light images 0 and 19, and
    // 315 lights image 5 further down.
    for (int i = 0; i < SettingsPnl::SpAccCount; ++i) {
        const engine::Color want = i == 0 || i == 19 ? engine::Color::white() : page().notOwnedCol;
        const engine::Color got = component<engine::Image>("spAccImg" + std::to_string(i)).color;
        EXPECT_EQ(got, want) << "ring image " << i;
    }

    // The page is closed before the new ring arrives, so the next tap opens it afresh.
    ASSERT_TRUE(Tap("footerBtn4"));
    give(315);
    ASSERT_TRUE(Tap("footerBtn4"));
    EXPECT_EQ(component<engine::Image>("spAccImg5").color, engine::Color::white())
        << "the page colours the collection each time it opens";
}

TEST_F(SettingsPage, MutedSoundAndMusicStayMutedAfterARestart) {
    ASSERT_TRUE(Tap("footerBtn4"));
    ASSERT_TRUE(Tap("soundTgl"));
    ASSERT_TRUE(Tap("bgmTgl"));
    // The flags say that sound is on, so they are the opposite of mute on the audio sources.
    EXPECT_TRUE(soundPlayer::instance->audioSource()->mute());
    EXPECT_TRUE(bgmPlayer::instance->audioSource()->mute());
    EXPECT_FALSE(game().dataCommon.soundFlg);
    EXPECT_FALSE(game().dataCommon.bgmFlg);

    // Quitting saves the switches and Start loads them. The audio must be muted even before the
    // settings page is opened.
    game().OnApplicationQuit();
    Start();
    EXPECT_TRUE(soundPlayer::instance->audioSource()->mute());
    EXPECT_TRUE(bgmPlayer::instance->audioSource()->mute());
    ASSERT_TRUE(Tap("footerBtn4"));
    // The page's own switches have to agree with the loaded state, or the next tap would turn them
    // the wrong way.
    EXPECT_FALSE(component<engine::Toggle>("soundTgl").isOn());
    EXPECT_FALSE(component<engine::Toggle>("bgmTgl").isOn());

    ASSERT_TRUE(Tap("soundTgl"));
    EXPECT_FALSE(soundPlayer::instance->audioSource()->mute());
    EXPECT_TRUE(game().dataCommon.soundFlg);
    EXPECT_TRUE(bgmPlayer::instance->audioSource()->mute()) << "each switch on its own";
}

TEST_F(SettingsPage, HowToOpensTheTutorial) {
    ASSERT_TRUE(Tap("footerBtn4"));
    ASSERT_TRUE(Tap("howToBtn"));
    // The change of scene takes some frames, so the loop waits for it, for 150 frames at most.
    for (int frame = 0; frame < 5 * 30 && scene().name() != "howto"; ++frame)
        step();
    EXPECT_EQ(scene().name(), "howto");
}

}  // namespace
}  // namespace delve::testing
