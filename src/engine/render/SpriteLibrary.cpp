/*
 * Fills and serves a catalogue of pictures and animation clips by name. Load takes it from the
 * index, or from Scan, which reads the picture headers, when the index is absent or refused; both
 * ways end in Add and AddClip, where a later entry replaces an earlier one under the same key.
 * Find and FindClip return pointers into the library's own storage, or nullptr, while Get, Folder,
 * TextSprite and Controller hand out copies.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.hpp"
#include "engine/render/ArtIndex.hpp"

namespace engine {

namespace {

constexpr int kTextSpriteCell = 16;
constexpr int kTextSpritesPerRow = 8;

// PNG stores numbers high byte first: 00 00 01 00 is 256. Each byte is widened before its shift so
// the top one cannot run into an int's sign bit.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::vector<std::filesystem::path> PngsIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            found.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes it repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<Sprite> SpriteFromFile(const std::filesystem::path& file) {
    Sprite s;
    if (!ReadPngSize(file, s.width, s.height)) return std::nullopt;
    s.name = file.stem().string();
    s.path = file;
    return s;
}

}  // namespace

// A plain number sets all four edges; an array gives left, bottom, right, top, so [4, 2, 4, 6] has
// a top of 6. Entries of other shapes are skipped. A file that is absent or does not parse gives
// an empty map, since parse is told not to throw and its discarded result is not an object.
std::map<std::string, SpriteBorder> ReadSlices(const std::filesystem::path& file) {
    std::map<std::string, SpriteBorder> slices;
    const auto text = ReadFile(file);
    if (!text) return slices;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return slices;
    for (const auto& [name, value] : json.items()) {
        if (value.is_number()) {
            const float v = value.get<float>();
            slices[name] = {v, v, v, v};
        } else if (value.is_array() && value.size() == 4 && value[0].is_number()) {
            slices[name] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                            value[3].get<float>()};
        }
    }
    return slices;
}

namespace {

AnimationClip ReadClip(const std::filesystem::path& dir) {
    AnimationClip clip;
    clip.name = dir.filename().string();
    // Frames are 0.png, 1.png, ... in number order, not name order.
    for (int k = 0;; ++k) {
        auto frame = SpriteFromFile(dir / (std::to_string(k) + ".png"));
        // The first number without a readable picture ends the clip: 0.png, 1.png and 3.png make
        // two frames.
        if (!frame) break;
        frame->name = clip.name + "/" + std::to_string(k);
        clip.frames.push_back(std::move(*frame));
    }
    // Without anim.json, or where a value has the wrong type, the clip keeps its defaults of 6 fps
    // and looping.
    if (const auto text = ReadFile(dir / "anim.json")) {
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object()) {
            if (json.contains("fps") && json["fps"].is_number())
                clip.fps = json["fps"].get<float>();
            if (json.contains("loop") && json["loop"].is_boolean())
                clip.loop = json["loop"].get<bool>();
        }
    }
    return clip;
}

}  // namespace

// Needs just the first 24 bytes: the signature (0 to 7), the chunk type at 12, the width at 16 and
// the height at 20. A shorter file fails the read.
bool ReadPngSize(const std::filesystem::path& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                                '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return false;
    if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return false;
    width = static_cast<int>(BigEndian32(head.data() + 16));
    height = static_cast<int>(BigEndian32(head.data() + 20));
    // A stored size too large for int comes out negative and is refused here too. The outputs have
    // been overwritten by then, so callers must go by the result.
    return width > 0 && height > 0;
}

SpriteLibrary SpriteLibrary::Load(const std::filesystem::path& artDir) {
    // One file instead of a header from each of some 1,300 pictures; the content tools
    // rewrite it with the art, and a test holds it to what the files say.
    if (const auto index = ReadFile(artDir / kArtIndexFile)) {
        if (auto lib = ReadArtIndex(*index, artDir, ReadSlices(artDir / "ui" / "slices.json")))
            return std::move(*lib);
    }
    return Scan(artDir);
}

SpriteLibrary SpriteLibrary::Scan(const std::filesystem::path& artDir) {
    SpriteLibrary lib;
    const auto slices = ReadSlices(artDir / "ui" / "slices.json");
    for (const char* folder : {"icons", "fx", "field", "ui"}) {
        for (const auto& file : PngsIn(artDir / folder)) {
            auto sprite = SpriteFromFile(file);
            // A file whose header cannot be read is left out; the scan goes on.
            if (!sprite) continue;
            if (auto it = slices.find(sprite->name); it != slices.end())
                sprite->border = it->second;
            lib.Add(folder, std::move(*sprite));
        }
    }
    std::error_code ec;
    if (std::filesystem::is_directory(artDir / "anim", ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(artDir / "anim", ec)) {
            if (!entry.is_directory()) continue;
            AnimationClip clip = ReadClip(entry.path());
            // A folder without a readable 0.png has no frames and makes no clip.
            if (!clip.frames.empty()) lib.AddClip(std::move(clip));
        }
    }
    return lib;
}

void SpriteLibrary::Add(const std::string& folder, Sprite sprite) {
    std::string key = sprite.name;
    folders_[folder][key] = std::move(sprite);
}

void SpriteLibrary::AddClip(AnimationClip clip) {
    std::string key = clip.name;
    clips_[key] = std::move(clip);
}

const Sprite* SpriteLibrary::Find(const std::string& folder, const std::string& name) const {
    const auto f = folders_.find(folder);
    if (f == folders_.end()) return nullptr;
    const auto s = f->second.find(name);
    return s == f->second.end() ? nullptr : &s->second;
}

// The fixed order settles names found in several folders: one in both "ui" and "icons" gives the
// "ui" picture. The second loop reaches other folders, which an index may name freely.
const Sprite* SpriteLibrary::Find(const std::string& name) const {
    for (const char* folder : {"ui", "field", "fx", "icons"}) {
        if (const Sprite* s = Find(folder, name)) return s;
    }
    for (const auto& [folder, sprites] : folders_) {
        if (const auto s = sprites.find(name); s != sprites.end()) return &s->second;
    }
    return nullptr;
}

// An unknown name still gives something visible: the placeholder has a name, so it counts as
// drawable, but no path, so it is drawn as a plain rectangle, 32x32 pixels or one world unit
// square.
Sprite SpriteLibrary::Get(const std::string& name) const {
    if (const Sprite* s = Find(name)) return *s;
    Sprite placeholder;
    placeholder.name = name;
    placeholder.width = static_cast<int>(placeholder.pixelsPerUnit);
    placeholder.height = placeholder.width;
    return placeholder;
}

std::vector<Sprite> SpriteLibrary::Folder(const std::string& folder) const {
    std::vector<Sprite> out;
    if (const auto f = folders_.find(folder); f != folders_.end()) {
        for (const auto& [name, sprite] : f->second)
            out.push_back(sprite);
    }
    return out;
}

const AnimationClip* SpriteLibrary::FindClip(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteLibrary::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        names.push_back(name);
    return names;
}

// No clip names means the one clip called `name`. Unknown clips are skipped, so the controller may
// be empty but is never null. The order of `clipNames` matters, as Animator starts with the first
// clip.
std::shared_ptr<const AnimatorController> SpriteLibrary::Controller(
    const std::string& name, const std::vector<std::string>& clipNames) const {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    const std::vector<std::string> wanted = clipNames.empty() ? std::vector{name} : clipNames;
    for (const std::string& clipName : wanted) {
        if (const AnimationClip* clip = FindClip(clipName)) controller->clips.push_back(*clip);
    }
    return controller;
}

std::vector<std::shared_ptr<const AnimatorController>> SpriteLibrary::Controllers() const {
    std::vector<std::shared_ptr<const AnimatorController>> out;
    for (const auto& [name, clip] : clips_)
        out.push_back(Controller(name));
    return out;
}

// Cells are numbered along the rows from the top left: index 10 is column 2, row 1, so its region
// starts at (32, 16). With no sheet, a negative index or a cell reaching past the sheet's edge,
// the result is the empty sprite, which tests false.
Sprite SpriteLibrary::TextSprite(int index) const {
    const Sprite* sheet = textSprites();
    if (sheet == nullptr || index < 0) return {};
    const int col = index % kTextSpritesPerRow;
    const int row = index / kTextSpritesPerRow;
    if ((col + 1) * kTextSpriteCell > sheet->width || (row + 1) * kTextSpriteCell > sheet->height)
        return {};
    // Starting from a copy of the sheet keeps its file and scale; the region then narrows it to
    // one cell.
    Sprite cell = *sheet;
    cell.name = "textsprites/" + std::to_string(index);
    cell.width = kTextSpriteCell;
    cell.height = kTextSpriteCell;
    cell.region = {static_cast<float>(col * kTextSpriteCell),
                   static_cast<float>(row * kTextSpriteCell), static_cast<float>(kTextSpriteCell),
                   static_cast<float>(kTextSpriteCell)};
    return cell;
}

}  // namespace engine
