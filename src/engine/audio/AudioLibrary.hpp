#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// The game's sounds by name (the file stem), with their lengths read from the files
// (WAV and Ogg Vorbis) so that playing state is known without a sound device.
class AudioLibrary {
  public:
    // Indexes the .wav and .ogg files of `soundDir`; a missing folder gives none.
    static AudioLibrary Load(const std::filesystem::path& soundDir);

    void Add(AudioClip clip);
    // The clip called `name`, or nullptr.
    [[nodiscard]] const AudioClip* Find(const std::string& name) const;
    // The clip called `name`, or an empty clip.
    [[nodiscard]] AudioClip Get(const std::string& name) const;
    [[nodiscard]] std::size_t size() const { return clips_.size(); }

  private:
    std::map<std::string, AudioClip> clips_;
};

// Seconds of sound in a PCM WAV file, or nullopt when it is no such file.
std::optional<float> WavLength(const std::filesystem::path& path);
// Seconds of sound in an Ogg Vorbis file, or nullopt when it is no such file.
std::optional<float> OggLength(const std::filesystem::path& path);

}  // namespace engine
