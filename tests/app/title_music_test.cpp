/*
 * Checks when the title's music starts, how loud it is and whether it is muted, with the switch
 * coming from the save store, the legacy file or a damaged record. Save data and config are
 * prepared before Open, and music() goes through bgmPlayer::instance, so it needs an open scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ShellFixture.hpp"
#include "app/bgmPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/SaveStore.hpp"
#include "save/records/DataCommon.hpp"

namespace {

class TitleMusic : public delve::testing::ShellFixture {
  protected:
    engine::AudioSource& music() { return *delve::bgmPlayer::instance->audioSource(); }
    // A failed ASSERT here ends this helper, not the test that called it.
    void storeGame(bool musicOn) {
        delve::SaveStore store(dataDir(), quiet);
        ASSERT_TRUE(store.saveData("ITEM_LIST", 0).ok());
        delve::DataCommon common;
        common.bgmFlg = musicOn;
        ASSERT_TRUE(store.saveData("DATA_COMMON", common).ok());
    }
    engine::Log quiet;
};

TEST_F(TitleMusic, StartsHalfASecondInAtAFifth) {
    Open("title");
    EXPECT_FALSE(music().isPlaying());
    // Still silent after 14 steps and playing after 16, so the start falls on step 15 or 16.
    step(14);
    EXPECT_FALSE(music().isPlaying());
    step(2);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(music().volume(), 0.2f);
    EXPECT_FALSE(music().mute()) << "a game never saved plays its music";
}

TEST_F(TitleMusic, KeepsTheSwitchOfTheSaveStoreOnBothScreens) {
    storeGame(false);
    Open("title");
    EXPECT_TRUE(music().mute());
    engine().scenes().LoadScene("howto");
    step();
    EXPECT_TRUE(music().mute());
    storeGame(true);
    engine().scenes().LoadScene("title");
    step();
    EXPECT_FALSE(music().mute());
}

TEST_F(TitleMusic, KeepsTheSwitchOfTheLegacyFile) {
    config.legacySave = true;
    delve::otherSaveData other;
    other.bgmFlg = false;
    const auto cipher = delve::LegacyCipher::create(delve::LegacyCipher::defaultKey);
    ASSERT_TRUE(delve::LegacySaveFiles(dataDir(), cipher.value()).saveOtherData(other).ok());
    Open("title");
    EXPECT_TRUE(music().mute());
}

TEST_F(TitleMusic, ADamagedRecordPlaysMusicAndIsLeftForTheGameToReport) {
    storeGame(false);
    const auto path = dataDir() / "savedata" / "DATA_COMMON.kvs";
    // Opening the stream empties the record, and the temporary closes it before the title reads
    // it.
    std::ofstream(path) << "{ not json";
    Open("title");
    EXPECT_FALSE(music().mute());
    EXPECT_TRUE(std::filesystem::exists(path)) << "not moved aside by the title";
}

}  // namespace
