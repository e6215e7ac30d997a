/*
 * Plays effects and music in the main scene and reads what reached the null mixer, which keeps a
 * list of clips with their volumes. The players are found through their static instances, which
 * exist once the constructor has started the scene. The mute switches are checked both on the
 * audio sources and in GameMgr's dataCommon.
 */
#include <gtest/gtest.h>

#include "app/bgmPlayer.hpp"
#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "support/MainSceneFixture.hpp"

namespace {

using delve::SoundType;

class PlayersTest : public delve::testing::MainSceneFixture {
  protected:
    PlayersTest() { StartMain(); }
    delve::soundPlayer& sound() { return *delve::soundPlayer::instance; }
    delve::bgmPlayer& music() { return *delve::bgmPlayer::instance; }
    // Returned by reference so that a test can clear the list and count only its own sounds.
    std::vector<engine::NullMixer::Played>& played() {
        return scene().system<engine::AudioSystem>().nullMixer().played;
    }
    int count(const std::string& clip, float volume) {
        int n = 0;
        // The comparison adds 1 or 0. Volumes are compared exactly, so a test has to ask for the
        // very float that was played.
        for (const auto& p : played())
            n += p.clip == clip && p.volume == volume;
        return n;
    }
};

TEST_F(PlayersTest, ABurstOfCoinsSoundsOnceAtFullVolumeThenQuietly) {
    played().clear();
    for (int i = 0; i < 10; ++i)
        sound().PlaySound(SoundType::coin, 1.0f);
    // Of ten coins in a row the first is heard at 1.0 and the other nine at 0.1.
    EXPECT_EQ(count("coin", 1.0f), 1);
    EXPECT_EQ(count("coin", 0.1f), 9);
    step(60);
    played().clear();
    // Asked for at 0.5, yet expected at 1.0: a coin's loudness depends on whether one is still
    // sounding, not on the argument.
    sound().PlaySound(SoundType::coin, 0.5f);
    EXPECT_EQ(count("coin", 1.0f), 1) << "once the clip ended the next coin is loud again";
}

TEST_F(PlayersTest, OtherEffectsPlayOnTopAtTheirVolume) {
    played().clear();
    sound().PlaySound(SoundType::ice, 0.2f);
    sound().PlaySound(SoundType::ice, 1.0f);
    EXPECT_EQ(count("ice", 0.2f), 1);
    EXPECT_EQ(count("ice", 1.0f), 1);
}

TEST_F(PlayersTest, MusicStartsHalfASecondInAtOneFifth) {
    // The scene has run one frame; the start waits 0.5 s counted from the next.
    EXPECT_FALSE(music().audioSource()->isPlaying());
    step(14);
    EXPECT_FALSE(music().audioSource()->isPlaying());
    step(2);
    EXPECT_TRUE(music().audioSource()->isPlaying());
    EXPECT_FLOAT_EQ(music().audioSource()->volume(), 0.2f);
}

TEST_F(PlayersTest, SwitchesMuteAtOnceAndAreRecordedForTheNextSave) {
    // One call has to change two places, the source's mute at once and the flag in dataCommon.
    music().setBgmFlag(false);
    sound().setSoundFlg(false);
    EXPECT_TRUE(music().audioSource()->mute());
    EXPECT_TRUE(sound().audioSource()->mute());
    EXPECT_FALSE(delve::GameMgr::Inst()->dataCommon.bgmFlg);
    EXPECT_FALSE(delve::GameMgr::Inst()->dataCommon.soundFlg);
    sound().setSoundFlg(true);
    EXPECT_FALSE(sound().audioSource()->mute());
}

}  // namespace
