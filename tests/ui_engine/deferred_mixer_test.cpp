#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/DeferredMixer.hpp"

namespace {

using engine::AudioClip;
using engine::IMixer;

// A sound device that writes down what it is told.
class RecordingDevice final : public IMixer {
  public:
    explicit RecordingDevice(std::vector<std::string>& log) : log_(log) {}
    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        log_.push_back("play " + clip.name + " " + std::to_string(volume) + (loop ? " loop" : ""));
        return next_++;
    }
    void SetVolume(Voice voice, float volume) override {
        log_.push_back("volume " + std::to_string(voice) + " " + std::to_string(volume));
    }
    void Stop(Voice voice) override { log_.push_back("stop " + std::to_string(voice)); }

  private:
    std::vector<std::string>& log_;
    Voice next_ = 1;
};

// A device that opens when the test says so.
struct SlowDevice {
    std::promise<void> ready;
    std::vector<std::string> log;
    engine::DeferredMixer mixer{[this, go = ready.get_future().share()] {
        go.wait();
        return std::make_unique<RecordingDevice>(log);
    }};

    bool opened = false;

    void Open() {
        ready.set_value();
        opened = true;
        mixer.Wait();
    }
    // A test that stops early still lets the opening thread finish.
    ~SlowDevice() {
        if (!opened) ready.set_value();
    }
    SlowDevice() = default;
    SlowDevice(const SlowDevice&) = delete;
    SlowDevice& operator=(const SlowDevice&) = delete;
};

TEST(DeferredMixer, MusicWaitsForTheDeviceAndOneShotsBeforeItAreDropped) {
    SlowDevice d;
    const IMixer::Voice music = d.mixer.Play(AudioClip{"bgm", 60.0f, {}}, 1.0f, true);
    const IMixer::Voice stopped = d.mixer.Play(AudioClip{"title", 60.0f, {}}, 1.0f, true);
    EXPECT_EQ(d.mixer.Play(AudioClip{"coin", 0.5f, {}}, 1.0f, false), IMixer::kNoVoice);
    d.mixer.SetVolume(music, 0.0f);  // the player's music switch, read from the save
    d.mixer.Stop(stopped);
    EXPECT_NE(music, IMixer::kNoVoice);
    d.Open();
    ASSERT_EQ(d.log, (std::vector<std::string>{"play bgm 0.000000 loop"}));

    // From now on everything reaches the device, the waiting music under its device voice.
    d.mixer.SetVolume(music, 0.5f);
    const IMixer::Voice coin = d.mixer.Play(AudioClip{"coin", 0.5f, {}}, 1.0f, false);
    d.mixer.Stop(music);
    d.mixer.Stop(coin);
    EXPECT_EQ(d.log, (std::vector<std::string>{"play bgm 0.000000 loop", "volume 1 0.500000",
                                               "play coin 1.000000", "stop 1", "stop 2"}));
}

TEST(DeferredMixer, WithoutADeviceEverythingIsSilent) {
    engine::DeferredMixer mixer([] { return std::unique_ptr<IMixer>(); });
    mixer.Wait();
    EXPECT_EQ(mixer.Play(AudioClip{"bgm", 60.0f, {}}, 1.0f, true), IMixer::kNoVoice);
    mixer.SetVolume(1, 0.5f);
    mixer.Stop(1);
}

}  // namespace
