/*
 * Builds a name-to-clip index from a sound folder, working out each clip's length from the file's
 * own headers instead of decoding any sound. Load picks the reader by extension, and a file whose
 * length cannot be read is left out. Both readers take the whole file into memory and return
 * nullopt on a malformed header.
 */
#include "engine/audio/AudioLibrary.hpp"

#include <cstdint>
#include <cstring>

#include "engine/platform/FileIO.hpp"

namespace engine {

namespace {

// Builds the value from the highest byte down, so it does not depend on the machine's byte order:
// bytes 44 AC 00 00 (hex) give 0xAC44, or 44100. The caller must have checked that four bytes
// exist at `at`.
std::uint32_t Le32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint64_t Le64(const std::string& s, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

// Walks the RIFF chunks, remembering the byte rate from "fmt " until "data" turns up; "fmt " must
// therefore come first. With 88200 data bytes at 176400 bytes per second the result is 0.5.
std::optional<float> WavLength(const std::filesystem::path& path) {
    const auto data = ReadFile(path);
    if (!data || data->size() < 12 || data->compare(0, 4, "RIFF") != 0 ||
        data->compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= data->size()) {
        const std::string id = data->substr(at, 4);
        const std::uint32_t size = Le32(*data, at + 4);
        // The rate lies 8 bytes into the chunk's body, after its 8-byte header, hence offset 16
        // and a bound of 20.
        if (id == "fmt " && at + 20 <= data->size()) byteRate = Le32(*data, at + 16);
        if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            const std::size_t available = data->size() - (at + 8);
            // A truncated file counts only the bytes it really holds.
            const std::size_t bytes = std::min<std::size_t>(size, available);
            return static_cast<float>(static_cast<double>(bytes) / byteRate);
        }
        at += 8 + size + (size & 1U);
    }
    return std::nullopt;
}

std::optional<float> OggLength(const std::filesystem::path& path) {
    const auto data = ReadFile(path);
    if (!data || data->size() < 64 || data->compare(0, 4, "OggS") != 0) return std::nullopt;
    // The identification header (first page) holds the sample rate.
    const auto id = data->find("\x01vorbis");
    if (id == std::string::npos || id + 16 > data->size()) return std::nullopt;
    // Offset 12 skips the 7-byte marker, the 4-byte version and the channel count.
    const std::uint32_t rate = Le32(*data, id + 12);
    if (rate == 0) return std::nullopt;
    // The last page's granule position is the number of samples.
    const auto last = data->rfind("OggS");
    if (last == std::string::npos || last + 14 > data->size()) return std::nullopt;
    // Offset 6 skips the page's capture pattern, version and flags. 96000 samples at a rate of
    // 48000 make 2 seconds.
    const std::uint64_t samples = Le64(*data, last + 6);
    return static_cast<float>(static_cast<double>(samples) / rate);
}

AudioLibrary AudioLibrary::Load(const std::filesystem::path& soundDir) {
    AudioLibrary lib;
    std::error_code ec;
    if (!std::filesystem::is_directory(soundDir, ec)) return lib;
    for (const auto& entry : std::filesystem::directory_iterator(soundDir, ec)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        std::optional<float> length;
        if (ext == ".wav") length = WavLength(entry.path());
        if (ext == ".ogg") length = OggLength(entry.path());
        if (!length) continue;
        const std::string name = entry.path().stem().string();
        // Prefer Ogg when both exist: it is the smaller, shipped form of the music.
        if (const AudioClip* known = lib.Find(name); known && known->path.extension() == ".ogg")
            continue;
        // Overwrites a .wav already indexed under this stem, so the Ogg wins whichever order the
        // folder lists them in.
        lib.Add({name, *length, entry.path()});
    }
    return lib;
}

void AudioLibrary::Add(AudioClip clip) {
    std::string key = clip.name;
    clips_[key] = std::move(clip);
}

// The pointer leads into the map: adding other names leaves it valid, while adding the same name
// changes the clip behind it.
const AudioClip* AudioLibrary::Find(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

AudioClip AudioLibrary::Get(const std::string& name) const {
    const AudioClip* c = Find(name);
    return c != nullptr ? *c : AudioClip{};
}

}  // namespace engine
