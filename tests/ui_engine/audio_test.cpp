/*
 * Checks how long an AudioSource plays, how loud it is, and how clip lengths are read from WAV
 * files. The source tests run in a scene, move time on with step() and read back from the
 * NullMixer's played list, which keeps the order of the calls. The library test needs no scene: it
 * loads a folder it has just written.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioLibrary.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "support/EngineFixture.hpp"
#include "support/TempDir.hpp"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioTest : public delve::testing::EngineFixture {
  protected:
    AudioSource& source() {
        return scene().CreateObject("snd").AddComponent<AudioSource>(AudioClip{"coin", 0.5f, {}});
    }
    engine::NullMixer& mixer() { return scene().system<engine::AudioSystem>().nullMixer(); }
};

TEST_F(AudioTest, OwnClipPlaysForItsLengthInRealTime) {
    AudioSource& s = source();
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    // The speed button does not speed up sound.
    engine().time().timeScale = 3.0f;
    // Fifteen steps cover the 0.5 s clip, so it still sounds after 14 and ends with the next. If
    // the threefold speed counted, 5 steps would be enough.
    step(14);
    EXPECT_TRUE(s.isPlaying());
    step(1);
    EXPECT_FALSE(s.isPlaying());

    s.loop = true;
    s.Play();
    step(60);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOnTopAtAScaledVolume) {
    AudioSource& s = source();
    s.setVolume(0.5f);
    s.Play();
    s.PlayOneShot({"sword", 1.0f, {}}, 0.2f);
    s.PlayOneShot({"sword", 1.0f, {}});
    ASSERT_EQ(mixer().played.size(), 3U);
    // played[0] is the own clip. A one-shot's scale multiplies the source's volume, 0.5 * 0.2 =
    // 0.1; left out, it counts as 1.
    EXPECT_FLOAT_EQ(mixer().played[1].volume, 0.1f);
    EXPECT_FLOAT_EQ(mixer().played[2].volume, 0.5f);
    EXPECT_EQ(s.oneShotsPlaying(), 2);
    step(16);
    // The own clip has ended; one-shots do not count for isPlaying.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotsPlaying(), 2);
    step(15);
    EXPECT_EQ(s.oneShotsPlaying(), 0);
}

TEST_F(AudioTest, MutedSourcesStillPlayUnheard) {
    AudioSource& s = source();
    s.setMute(true);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(mixer().played.back().volume, 0.0f);
    s.setMute(false);
    s.PlayOneShot({"box", 1.0f, {}}, 0.5f);
    EXPECT_FLOAT_EQ(mixer().played.back().volume, 0.5f);
}

TEST(AudioLibrary, ReadsLengthsFromTheFiles) {
    const delve::testing::TempDir dir("delve-sound");
    // 8 kHz mono 16-bit: 16,000 bytes a second; 4,000 bytes of samples = 0.25 s.
    auto le = [](std::ofstream& o, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    {
        std::ofstream o(dir / "coin.wav", std::ios::binary);
        o << "RIFF";
        // The RIFF size counts the bytes after it: 4 for WAVE, 24 for the fmt chunk, 8 for the
        // data header, then the samples.
        le(o, 36 + 4000, 4);
        o << "WAVEfmt ";
        le(o, 16, 4);
        le(o, 1, 2);
        le(o, 1, 2);
        le(o, 8000, 4);
        le(o, 16000, 4);
        le(o, 2, 2);
        le(o, 16, 2);
        o << "data";
        le(o, 4000, 4);
        o << std::string(4000, '\0');
    }
    std::ofstream(dir / "junk.wav") << "RIFF nonsense";
    const auto lib = engine::AudioLibrary::Load(dir.path());
    ASSERT_NE(lib.Find("coin"), nullptr);
    EXPECT_FLOAT_EQ(lib.Find("coin")->length, 0.25f);
    // A file that is no valid sound gets no entry and does not stop the others from loading.
    EXPECT_EQ(lib.Find("junk"), nullptr);
    EXPECT_FALSE(lib.Get("junk"));
}

}  // namespace
