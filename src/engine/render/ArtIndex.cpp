/*
 * Builds a SpriteLibrary from the index text in one pass: each line is cut at its tabs, the first
 * field picks a reader, and the reader finishes its checks before it adds a picture or clip. No
 * picture is opened, so sizes and frame counts are taken from the text as given. One refused line
 * discards the whole result, which lets SpriteLibrary::Load fall back to scanning the folders.
 */
#include "engine/render/ArtIndex.hpp"

#include <charconv>
#include <vector>

namespace engine {
namespace {

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // On the last field `tab` is npos, and the oversized length is cut to the end of the line.
        // Adjacent tabs give an empty field, so later fields keep their positions.
        out.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// A size as ReadPngSize accepts it: above 0 and within int.
bool Size(std::string_view text, int& out) {
    // from_chars stops at the first character it cannot use, so the pointer check is what refuses
    // "32px" or a trailing carriage return.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && out > 0;
}

// `root` is the art folder's path ending in a separator: paths come out spelled as
// artDir / folder / file would spell them, without splitting a path for each picture.
bool ReadSprite(const std::vector<std::string_view>& f, const std::string& root,
                const std::map<std::string, SpriteBorder>& slices, SpriteLibrary& lib) {
    if (f.size() != 5 || f[1].empty() || f[2].empty()) return false;
    Sprite s;
    if (!Size(f[3], s.width) || !Size(f[4], s.height)) return false;
    s.name = std::string(f[2]);
    std::string path = root;
    path += f[1];
    path += std::filesystem::path::preferred_separator;
    path += s.name;
    path += ".png";
    s.path = std::filesystem::path(std::move(path));
    // Borders go by picture name alone, so equal names in two folders get the same border.
    if (const auto it = slices.find(s.name); it != slices.end()) s.border = it->second;
    lib.Add(std::string(f[1]), std::move(s));
    return true;
}

bool ReadClip(const std::vector<std::string_view>& f, const std::string& root, SpriteLibrary& lib) {
    // Four fixed fields and then width/height pairs make an even count; 6 is a clip of one frame.
    if (f.size() < 6 || f.size() % 2 != 0 || f[1].empty()) return false;
    AnimationClip clip;
    clip.name = std::string(f[1]);
    if (f[2] != "-") {
        // As the clip's anim.json reads: a double, then kept as a float.
        double fps = 0.0;
        const auto r = std::from_chars(f[2].data(), f[2].data() + f[2].size(), fps);
        if (r.ec != std::errc{} || r.ptr != f[2].data() + f[2].size()) return false;
        clip.fps = static_cast<float>(fps);
    }
    if (f[3] == "0" || f[3] == "1") {
        clip.loop = f[3] == "1";
    } else if (f[3] != "-") {
        return false;
    }
    constexpr char kSep = std::filesystem::path::preferred_separator;
    const std::string dir = root + "anim" + kSep + clip.name + kSep;
    for (std::size_t i = 4; i < f.size(); i += 2) {
        // The frame's number is the count read so far: the first pair is 0.png, the second 1.png.
        const std::string k = std::to_string(clip.frames.size());
        Sprite frame;
        if (!Size(f[i], frame.width) || !Size(f[i + 1], frame.height)) return false;
        frame.name = clip.name + "/" + k;
        frame.path = std::filesystem::path(dir + k + ".png");
        clip.frames.push_back(std::move(frame));
    }
    lib.AddClip(std::move(clip));
    return true;
}

}  // namespace

std::optional<SpriteLibrary> ReadArtIndex(std::string_view text,
                                          const std::filesystem::path& artDir,
                                          const std::map<std::string, SpriteBorder>& slices) {
    SpriteLibrary lib;
    // Joining an empty name leaves the path ending in a separator, as both readers expect.
    const std::string root = (artDir / "").native();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Without a final newline this lands one past the size, which still ends the loop.
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const auto f = Fields(line);
        const bool ok = (f[0] == "sprite" && ReadSprite(f, root, slices, lib)) ||
                        (f[0] == "clip" && ReadClip(f, root, lib));
        if (!ok) return std::nullopt;
    }
    return lib;
}

}  // namespace engine
